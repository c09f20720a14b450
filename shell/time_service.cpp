// The time service that measures the day between gifts: the request, its answer read as whole
// seconds, and what a check, an opening or a failure leads to.
#include <limits>
#include <string>

#include "engine/core/trace.h"
#include "engine/net/web_requests.h"
#include "shell/coin_economy.h"
#include "shell/shell_mc.h"
#include "shell/time_answer.h"

namespace shell {

void CoinEconomy::checkGiftBoxEnable() {
    isGiftOpenTime = false;
    isCheckingTime = true;
    gettime();
}

void CoinEconomy::getGiftOpenTime() {
    isGiftOpenTime = true;
    isCheckingTime = false;
    gettime();
}

bool CoinEconomy::openingPending() const {
    return timeReq != 0 && isGiftOpenTime;
}

void CoinEconomy::gettime() {
    engine::WebRequests* web = shell_.context().web;
    // Only the newest request is answered: a replaced one says nothing more.
    if (web && timeReq != 0) web->cancel(timeReq);
    const int attempt = ++timeLoader;
    timeReq = 0;
    const std::string url = shell_.context().settings.timeHost + "games/GetDate1.php?id=" +
                            std::to_string(shell_.context().clock.wallMs());
    auto current = [this, attempt] {
        if (attempt != timeLoader) return false;
        timeReq = 0;
        return true;
    };
    if (!web) {
        shell_.context().scheduler.queue().post(token_.guard([this, current] {
            if (current()) timeloadingError(engine::RequestError{"no web requests", 0});
        }));
        timeReq = ~engine::RequestId{0};  // pending until that failure is handled
        return;
    }
    // A longer answer is not a time: it is cut off while it comes.
    engine::RequestOptions options;
    options.maxBytes = kMaxTimeAnswerBytes;
    timeReq = web->fetchText(url, token_,
                             {[this, current](const std::string& body) {
                                  if (current()) htmlLoaded(body);
                              },
                              [this, current](const engine::RequestError& error) {
                                  if (current()) timeloadingError(error);
                              }},
                             options);
}

void CoinEconomy::htmlLoaded(const std::string& body) {
    numCurrentTime = secondsInTimeAnswer(body);
    shell_.stopanim();
    if (isCheckingTime) checkWaitTimeEnded();
    if (isGiftOpenTime) {
        numLastGiftOpenTime = numCurrentTime;
        shell_.progress().sharedobj3.set("numLastGiftOpenTime", numLastGiftOpenTime);
        shell_.storeData1();
        openGift();
    }
}

void CoinEconomy::timeloadingError(const engine::RequestError& error) {
    engine::trace("time service: " + error.message);
    shell_.stopanim();
    if (isGiftBoxAvaiable && isGiftOpenTime) {
        isGiftBoxAvaiable = false;
        shell_.progress().sharedobj3.set("isGiftBoxAvaiable", false);
        const std::int64_t last = numLastGiftOpenTime != 0 ? numLastGiftOpenTime : offlineseverTime;
        // The stored time comes from the progress file: a day after its end is its end.
        if (__builtin_add_overflow(last, std::int64_t{totalWaitTime} * 60, &numLastGiftOpenTime))
            numLastGiftOpenTime = std::numeric_limits<std::int64_t>::max();
        shell_.progress().sharedobj3.set("numLastGiftOpenTime", numLastGiftOpenTime);
        openGift();
        shell_.storeData1();
        return;
    }
    serverNotConnecting();
}

void CoinEconomy::resetGiftTimeFields() {
    offlineseverTime = kOfflineServerTime;
    totalWaitTime = kTotalWaitMinutes;
    isCheckingTime = false;
    isGiftOpenTime = false;
    GetId = 0;
}

}  // namespace shell
