#pragma once

#include <filesystem>
#include <string>

namespace qs::game {

// Every id and address the game hands to an outside service, in one place. The game ships
// with no video, no store listing and no web site of its own, so each address is a page we
// ship in the assets (pages/), opened as a file address; a release that has the real thing
// changes these and nothing else.
struct ServiceSettings {
  // The walkthrough video's id; its watch page is the walkthrough page with the id after "#".
  std::string my_VIDEO_ID = "quarvel-station-walkthrough";
  // The game and its placement at the rewarded-video service.
  std::string android_app_id = "station.quarvel";
  std::string android_video_zone = "walkthrough-hint";
  // The game's id in the store; "{id}" in the store page stands for it.
  std::string storeId = "station.quarvel";
  std::string watchPage = "pages/walkthrough.html";
  std::string storePage = "pages/rate.html";
  std::string privacyPage = "pages/privacy.html";
  std::string makerPage = "pages/maker.html";
  std::string soundsPage = "pages/sounds.html";
};

const ServiceSettings& serviceSettings();

// The file address of a shipped page, with an optional fragment after "#".
std::string pageAddress(const std::filesystem::path& assets, const std::string& page, const std::string& fragment = "");

}  // namespace qs::game
