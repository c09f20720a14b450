// Internal to engine/render: source-over blending of ARGB8888 pixels (straight alpha) onto an
// opaque XRGB/ARGB target, one pixel or a whole row at once (SSE2 where there is one).
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

constexpr std::uint32_t kOpaquePixel = 0xff000000u;

// x / 255 rounded, for x = colour * alpha sums up to 255 * 255 (the form SSE2 computes too).
inline std::uint32_t div255(std::uint32_t x) {
    return ((x + 128) * 257) >> 16;
}

// The source colour over d with coverage a (0..255); the result is opaque.
inline std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    const std::uint32_t r = div255(((s >> 16) & 0xff) * a + ((d >> 16) & 0xff) * na);
    const std::uint32_t g = div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * na);
    const std::uint32_t b = div255((s & 0xff) * a + (d & 0xff) * na);
    return kOpaquePixel | (r << 16) | (g << 8) | b;
}

// A source pixel with its own alpha scaled by `alpha` over d.
inline std::uint32_t blendScaled(std::uint32_t d, std::uint32_t s, std::uint32_t alpha) {
    const std::uint32_t a = alpha == 255 ? s >> 24 : div255((s >> 24) * alpha);
    if (a == 0) return d;
    if (a == 255) return kOpaquePixel | s;
    return blendPixel(d, s, a);
}

// n source pixels over n target pixels, each source alpha scaled by `alpha`.
inline void blendRow(std::uint32_t* out, const std::uint32_t* in, int n, std::uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i m257 = _mm_set1_epi16(257);
    const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaquePixel));
    const auto div = [&](__m128i v) { return _mm_mulhi_epu16(_mm_add_epi16(v, half), m257); };
    // Two pixels in 16-bit lanes: each lane pair blended by that pixel's alpha.
    const auto two = [&](__m128i s, __m128i d) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        if (alpha != 255) a = div(_mm_mullo_epi16(a, factor));
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        return div(sum);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i alphas = _mm_srli_epi32(s, 24);
        const int none = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero));
        if (none == 0xffff) continue;  // all four transparent
        if (alpha == 255 &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(s, opaque));
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < n; ++x) out[x] = blendScaled(out[x], in[x], alpha);
}

}  // namespace engine
