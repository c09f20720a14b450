/*
 * Plays out adverts, rating prompts and sign-in or share requests as dialogs on the game's own
 * stage. Each service locks its stage handle before it shows anything and shows nothing when the
 * stage is gone. The pointer it keeps to what is on show, null otherwise, doubles as the guard
 * against a second one. Button handlers take the dialog down before they report: adverts and the
 * social service post to the event queue, so listeners hear of it at the next drain, while the
 * rating prompt calls the browser directly. Adverts also need repeated tick calls, without which
 * the close button stays hidden.
 */
#include "engine/services/stand_in_services.h"

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/services/stand_in_overlay.h"

namespace engine {

namespace {

// The x positions of the two buttons in the 460 wide rating and sign-in boxes; the advert and
// share boxes have other widths and set their own.
constexpr double kLeftButtonX = 70;
constexpr double kRightButtonX = 250;

// Puts a comma before a part only when some text is already gathered: {"a", "b"} gives "a, b", and
// an empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const auto& part : parts) all += (all.empty() ? "" : ", ") + part;
    return all;
}

}  // namespace

// ---- adverts ----

StandInAdverts::StandInAdverts(const StagePtr& stage, EventQueue& queue, std::int64_t screenMs)
    : Adverts(&queue), stage_(stage), screenMs_(screenMs) {}

// The close button's handler holds a bare pointer to this object, so the screen must not stay
// behind on a stage that outlives it.
StandInAdverts::~StandInAdverts() {
    stand_in::close(screen_);
    stand_in::close(banner_);
}

void StandInAdverts::initialise(const std::string& applicationUnit) {
    trace("adverts (stand-in): initialised with " + applicationUnit);
}

void StandInAdverts::showTopBanner(const std::string& unit) {
    const auto stage = stage_.lock();
    // The banner stays until the destructor, so later calls, even with another unit, change
    // nothing.
    if (!stage || banner_) return;
    // A banner the size of a phone's, over the top edge; it lets the pointer through to the game.
    banner_ = std::make_shared<Container>();
    banner_->setName("standInBanner");
    banner_->setMouseEnabled(false);
    banner_->setMouseChildren(false);
    banner_->setPosition((Stage::kWidth - 320) / 2, 0);
    banner_->addChild(std::make_shared<RectShape>(RectDef{320, 50, 0x1F1F1F, 0.85}));
    // Two lines inside the box: the words, then the unit, which is too long to share a line.
    TextDef def{"Advert banner " + unit, TextStyle{12, 0xFFFFFF, TextAlign::Center, false, true},
                300, 34};
    auto text = std::make_shared<TextField>(def);
    text->setName("txt");
    // An offset of 10 and a text width of 300 leave 10 free on the right of the 320 wide box.
    text->setPosition(10, 8);
    banner_->addChild(text);
    stand_in::showOnTop(*stage, banner_);
}

void StandInAdverts::open(const std::string& kind, const std::string& unit, bool rewarded) {
    const auto stage = stage_.lock();
    if (!stage) return;
    // A request while a screen is up is dropped, not queued, and posts no event; the open screen
    // keeps its unit and countdown.
    if (screen_) {
        trace("adverts (stand-in): an advert screen is already open");
        return;
    }
    screen_ = stand_in::makeDialog("standInAdvert", 400, 220);
    Container& box = stand_in::boxOf(*screen_);
    stand_in::addText(box, "kindTxt", kind, 24, 22, true);
    stand_in::addText(box, "unitTxt", unit, 70, 13);
    stand_in::addText(box, "countdownTxt", "", 110, 16);
    Container& closeBtn =
        stand_in::addButton(box, "closeBtn", "Close", 130, 160, [this] { closeScreen(); });
    // Hidden until tick has run the time down, so the dismissal cannot come before the reward.
    closeBtn.setVisible(false);
    rewarded_ = rewarded;
    watched_ = false;
    // No clock time is known here, so the countdown starts at the next tick. Without the reset,
    // the start of an earlier screen would cut this one short.
    openedAt_.reset();
    stand_in::showOnTop(*stage, screen_);
    events_.post(&AdvertEvents::screenPresented);
}

void StandInAdverts::tick(std::int64_t nowMs) {
    // Once watched_ is set, later ticks stop here, so a screen pays its reward once.
    if (!screen_ || watched_) return;
    // An empty optional, not a zero, marks a countdown that has not begun, since 0 is a valid
    // clock time.
    if (!openedAt_) openedAt_ = nowMs;
    const std::int64_t left = screenMs_ - (nowMs - *openedAt_);
    Container& box = stand_in::boxOf(*screen_);
    if (left > 0) {
        // Rounds up, so the text never says 0 s while time is left: 1 ms gives (1 + 999) / 1000 =
        // 1, 3000 ms gives 3, 3001 ms gives 4.
        const std::int64_t seconds = (left + 999) / 1000;
        box.childAs<TextField>("countdownTxt")
            ->setText("Closes in " + std::to_string(seconds) + " s");
        return;
    }
    watched_ = true;
    box.childAs<TextField>("countdownTxt")->setText(rewarded_ ? "Reward earned" : "");
    box.child("closeBtn")->setVisible(true);
    if (rewarded_) events_.post(&AdvertEvents::rewardDue);
}

void StandInAdverts::closeScreen() {
    stand_in::close(screen_);
    // Clearing the pointer is what lets open show another screen, so a listener told of the
    // dismissal can ask for the next one.
    screen_.reset();
    events_.post(&AdvertEvents::screenDismissed);
}

// ---- rating prompt ----

StandInRatingPrompt::StandInRatingPrompt(const StagePtr& stage, Browser& browser,
                                         std::string ratingPage)
    : stage_(stage), browser_(browser), ratingPage_(std::move(ratingPage)) {}

StandInRatingPrompt::~StandInRatingPrompt() {
    stand_in::close(dialog_);
}

void StandInRatingPrompt::create(const std::string&, const std::string& title,
                                 const std::string& message) {
    // The texts are logged but not kept; prompt shows the ones passed to it.
    trace("rating prompt (stand-in): created with \"" + title + "\" / \"" + message + "\"");
}

// Does not look at rated_: a caller that wants to stop asking after a rating has to check
// isThisVersionRated first.
void StandInRatingPrompt::prompt(const std::string& title, const std::string& message) {
    const auto stage = stage_.lock();
    if (!stage || dialog_) return;
    dialog_ = stand_in::makeDialog("standInRating", 460, 220);
    Container& box = stand_in::boxOf(*dialog_);
    stand_in::addText(box, "titleTxt", title, 24, 22, true);
    stand_in::addText(box, "messageTxt", message, 80, 16);
    auto done = [this] {
        stand_in::close(dialog_);
        dialog_.reset();
    };
    stand_in::addButton(box, "rateBtn", "Rate now", kLeftButtonX, 150, [this, done] {
        // The click alone counts as a rating, whatever the player then does on the page. Calling
        // openRatingPage directly leaves the flag as it is.
        rated_ = true;
        done();
        openRatingPage();
    });
    stand_in::addButton(box, "laterBtn", "Later", kRightButtonX, 150, done);
    stand_in::showOnTop(*stage, dialog_);
}

void StandInRatingPrompt::openRatingPage() {
    browser_.openPage(ratingPage_);
}

// ---- social network ----

StandInSocialService::StandInSocialService(const StagePtr& stage, EventQueue& queue)
    : SocialService(&queue), stage_(stage) {}

StandInSocialService::~StandInSocialService() {
    stand_in::close(dialog_);
}

void StandInSocialService::initialise(const std::string& applicationId, const std::string&) {
    trace("social (stand-in): initialised for application " + applicationId);
}

// Gives false, with nothing shown and no event posted, when the stage is gone or another dialog is
// up.
bool StandInSocialService::showDialog(ContainerPtr dialog) {
    const auto stage = stage_.lock();
    if (!stage || dialog_) return false;
    dialog_ = std::move(dialog);
    stand_in::showOnTop(*stage, dialog_);
    return true;
}

void StandInSocialService::closeDialog() {
    stand_in::close(dialog_);
    dialog_.reset();
}

void StandInSocialService::signIn(const std::vector<std::string>& readPermissions) {
    // Sign-in and share use the same dialog_, so each blocks the other, and a blocked call posts
    // no event. Checking here saves building a dialog that showDialog would refuse.
    if (dialog_) return;
    auto dialog = stand_in::makeDialog("standInSignIn", 460, 220);
    Container& box = stand_in::boxOf(*dialog);
    stand_in::addText(box, "titleTxt", "Sign in", 24, 22, true);
    stand_in::addText(box, "permissionsTxt", "The game asks for: " + joined(readPermissions), 80,
                      16);
    stand_in::addButton(box, "signInBtn", "Sign in", kLeftButtonX, 150, [this] {
        // Set at the click, so isSignedIn is already true when the queued event reaches its
        // listener.
        signedIn_ = true;
        closeDialog();
        events_.post(&SocialEvents::signedIn);
    });
    stand_in::addButton(box, "cancelBtn", "Cancel", kRightButtonX, 150, [this] {
        closeDialog();
        events_.post(&SocialEvents::signInCancelled);
    });
    showDialog(std::move(dialog));
}

// Nothing is sent anywhere: Post and Cancel differ only in the event they post.
void StandInSocialService::share(const ShareContent& content) {
    if (dialog_) return;
    auto dialog = stand_in::makeDialog("standInShare", 560, 300);
    Container& box = stand_in::boxOf(*dialog);
    stand_in::addText(box, "titleTxt", "Share a post", 16, 22, true);
    stand_in::addText(box, "nameTxt", content.name, 64, 18, true);
    stand_in::addText(box, "captionTxt", content.caption, 100, 16);
    stand_in::addText(box, "linkTxt", content.link, 136, 13);
    stand_in::addText(box, "pictureTxt", content.picture, 172, 13);
    stand_in::addButton(box, "postBtn", "Post", 120, 236, [this] {
        closeDialog();
        events_.post(&SocialEvents::shareFinished);
    });
    stand_in::addButton(box, "cancelBtn", "Cancel", 300, 236, [this] {
        closeDialog();
        events_.post(&SocialEvents::shareCancelled);
    });
    showDialog(std::move(dialog));
}

}  // namespace engine
