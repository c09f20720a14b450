// Settings: every host, identifier and page address the game talks to, read from
// assets/settings.json (or --settings FILE) and checked at start-up; a bad one is one clear error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/device_services.h"

namespace shell {

using engine::DeviceServicesChoice;

struct Settings {
    static constexpr int kWalkthroughPages = 89;
    static constexpr int kCrossPromotionPages = 11;

    DeviceServicesChoice deviceServices = DeviceServicesChoice::StandIn;
    std::string timeHost;          // ends with '/'
    std::string cloudHost;         // ends with '/'
    std::string packageEnding;     // ".qpk"
    std::string sharePicturePath;  // under the cloud host
    std::string storePage;         // the store's page address, the store identifier follows
    std::string storeId;
    std::string promotionPage;
    std::string followUsFacebook, followUsGoogle, followUsTwitter;
    std::vector<std::string> crossPromotionPages;  // 11, in the order of the shell's buttons
    std::vector<std::string> walkthroughPages;     // index 0 is "", then levels 1 to 89
    std::string photoPage, blogPage, socialPage;   // level link buttons
    std::string moreGamesPage;                     // the store's search page for our games
    std::string bannerUnit, interstitialUnit, rewardedVideoUnit;
    std::string pushApplicationId;
    std::string pushSenderNumber;
    std::string socialApplicationId;

    std::string ownStorePage() const { return storePage + storeId; }
    std::string sharePictureAddress() const { return cloudHost + sharePicturePath; }
};

struct SettingsResult {
    std::optional<Settings> settings;
    std::string error;  // "settings <source>: <key> ..." when settings is empty
};

SettingsResult parseSettings(std::string_view json, std::string_view sourceName);
SettingsResult loadSettingsFile(const std::string& path);

}  // namespace shell
