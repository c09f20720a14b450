// RatingPrompt: the store's rating prompt: whether this version was rated, a prompt with a
// title and a message, and the store's rating page.
#pragma once

#include <string>

namespace engine {

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    virtual bool isSupported() const = 0;
    virtual void create(const std::string& applicationId, const std::string& title,
                        const std::string& message) = 0;
    virtual void setAutomaticPrompting(bool on) = 0;
    virtual bool isThisVersionRated() const = 0;
    virtual void prompt(const std::string& title, const std::string& message) = 0;
    virtual void openRatingPage() = 0;
};

class UnsupportedRatingPrompt : public RatingPrompt {
public:
    bool isSupported() const override { return false; }
    void create(const std::string&, const std::string&, const std::string&) override {}
    void setAutomaticPrompting(bool) override {}
    bool isThisVersionRated() const override { return false; }
    void prompt(const std::string&, const std::string&) override {}
    void openRatingPage() override {}
};

}  // namespace engine
