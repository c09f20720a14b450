// SocialService: sign-in to the social network and its share dialog (name, caption, link,
// picture). Sign-in and dialog results reach the game through its event queue; the service
// keeps any token to itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/service_events.h"

namespace engine {

struct ShareContent {
    std::string name;
    std::string caption;
    std::string link;
    std::string picture;
};

struct SocialEvents {
    std::function<void()> signedIn;
    std::function<void()> signedOut;
    std::function<void()> signInCancelled;
    std::function<void()> signInFailed;
    std::function<void()> shareFinished;
    std::function<void()> shareCancelled;
    std::function<void()> shareFailed;
};

class SocialService {
public:
    explicit SocialService(EventQueue* queue) : events_(queue) {}
    virtual ~SocialService() = default;

    virtual bool isSupported() const = 0;
    virtual void initialise(const std::string& applicationId, const std::string& secondText) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(const std::vector<std::string>& readPermissions) = 0;
    virtual void share(const ShareContent& content) = 0;

    void listen(const LifeToken& owner, SocialEvents events) {
        events_.listen(owner, std::move(events));
    }

protected:
    EventOutlet<SocialEvents> events_;
};

class UnsupportedSocialService : public SocialService {
public:
    UnsupportedSocialService() : SocialService(nullptr) {}
    bool isSupported() const override { return false; }
    void initialise(const std::string&, const std::string&) override {}
    bool isSignedIn() const override { return false; }
    void signIn(const std::vector<std::string>&) override {}
    void share(const ShareContent&) override {}
};

}  // namespace engine
