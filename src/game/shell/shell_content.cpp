/*
 * Lists what the shell's code needs from the content's classes, chiefly the frame labels it jumps
 * to and the instance names it looks up on given frames. The entry for the main timeline is filled
 * in steps from the constants in screen, the same ones MainTimeline registers its frame scripts
 * on; the other classes are written out in the returned list.
 */
#include "game/content_requirements.hpp"
#include "game/shell/main_timeline.hpp"
#include "game/shell/title_cover.hpp"

namespace qs::game {

std::vector<ClassRequirement> shellRequirements() {
  ClassRequirement ads{"Ads", 14, 1, {}, {}};
  const char* viewLabels[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
  ads.labels = {{"loader", screen::kLoader}, {screen::kTitleLabel, screen::kTitle},
                {screen::kInstructionsLabel, screen::kInstructions}, {"finalpages", screen::kFinal}};
  // The order of viewLabels is the frame order: index 0, "main", lands on frame 4 and index 9,
  // "f9", on frame 13, which is kLastView.
  for (int i = 0; i < 10; ++i) ads.labels.push_back({viewLabels[i], screen::kFirstView + i});
  ads.instances = {{"play_btn", screen::kTitle},      {"loadbtn", screen::kTitle},
                   {"next_btn", screen::kInstructions}, {"again_btn", screen::kFinal},
                   {"total_txt", screen::kFinal},      {"rateBtn", screen::kTitle},
                   {screen::kNewGameQuestion, screen::kTitle},
                   {"rateBtn", screen::kInstructions}, {"rateBtn", screen::kFinal}};
  // A continued game can enter at any view, and coomonfunscalls looks up BlackTween1 there to hide
  // it, so the views need it as well as the title pages.
  for (int f = screen::kLoader; f <= screen::kFinal; ++f) ads.instances.push_back({"BlackTween1", f});
  for (int f = screen::kFirstView; f <= screen::kLastView; ++f)
    for (const char* control : {"BlackTween", "layer", "Left_btn", "Right_btn", "Up_btn", "Down_btn", "mute_btn",
                                "mute_bg", "pannals", screen::kCaption, screen::kCaptionHome,
                                screen::kCaptionCloseUp, "called", "panel", "walk_btn", "watch_vid"})
      ads.instances.push_back({control, f});

  return {
      ads,
      {"waedsads_53", 11, 1, {}, {}},
      {"Symbol1copy173_1", LoadingAnimation::kLastFrame, 1, {}, {}},
      {"Symbol199copy2_280", 0, 1, {}, {{"bg_snd", 1}, {"e_snd", 1}, {"cls", 1}, {"rateBtn", 1}}},
      {"Symbol81copy_192", 0, 1, {}, {{"content", 1}, {"mov_up1", 1}, {"mov_dwn", 1}}},
      {"Symbol2copy50_293", 0, 1, {}, {{"vid_Btn", 1}, {"vidNo_Btn", 1}}},
      {"Symbol1copy41_13", 0, 1, {}, {{"okBtn", 1}}},
      {"Symbol1copy19_61", 0, 1, {}, {}},
      {"hodwdcan_755", 0, 1, {}, {}},
      {"Symbol69copy2_760", 0, 1, {}, {}},
      {"morebg_7_9", 0, 1, {}, {{"yes", 1}, {"no", 1}, {"rateBtn", 1}}},
      {"NewGamePopup", 0, 1, {}, {{"yes", 1}, {"no", 1}}},
  };
}

}  // namespace qs::game
