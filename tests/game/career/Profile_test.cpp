// The profile panel: the five pictures and their arrows, the flag and the
// name, and what a confirmed profile shows after a restart.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/career/PlayerProfileScript.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using eng::PlayerPrefs;
namespace ui = eng::ui;

// Drives the profile panel through its public calls and reads the result both from its widgets and
// from `PlayerPrefs`. `Panel` builds a complete screen around a new component, and may be called
// twice in one test: the in-memory store outlives the first screen, so the second one shows what a
// restart would find. `ShownPicture` turns the five picture objects into one number for the arrow
// checks.
class Profile : public CareerFixture {
 protected:
  game::PlayerProfileScript* Panel() {
    ui::Canvas* c = ui::Canvas::Create("Canvas");
    auto* ps = eng::GameObject::Create("PlayerProfileScript", c->transform)->AddComponent<game::PlayerProfileScript>();
    ps->ProfilePanel = eng::GameObject::Create("ProfilePanel", c->transform);
    for (int i = 0; i < 5; ++i) {
      // Pictures to choose from are children of the panel and vanish with it. The `playerPics`
      // hang on the canvas, so the chosen one can still be seen once the panel is closed.
      auto* pic = ui::Image::Create(&ps->ProfilePanel->transform, "Pic" + std::to_string(i));
      pic->SetPicture("Profile/" + std::to_string(i));
      ps->imgs_profile.push_back(pic);
      auto* shown = ui::Image::Create(c->transform, "Shown" + std::to_string(i));
      shown->SetPicture("Profile/" + std::to_string(i));
      ps->playerPics.push_back(shown);
    }
    // Only these three flags are offered, and their order matters: the first, `Flags/4`, is stored
    // when none was chosen.
    for (int t : {4, 13, 20}) ps->allFlags.push_back("Flags/" + std::to_string(t));
    ps->nameField = ui::InputField::Create(&ps->ProfilePanel->transform, "Name");
    ps->playerFlag = ui::Image::Create(c->transform, "PlayerFlag");
    ps->playerName = ui::Text::Create(c->transform, "PlayerName", "", 20);
    Frames(1);
    return ps;
  }
  static int ShownPicture(const game::PlayerProfileScript* ps) {
    int shown = -1, count = 0;
    for (int i = 0; i < 5; ++i)
      if (ps->imgs_profile[size_t(i)]->gameObject->activeSelf()) shown = i, ++count;
    // Gives the index only if exactly one picture is active. Otherwise the result is negative and
    // tells how many were: -1 for none, -3 for two.
    return count == 1 ? shown : -count - 1;
  }
};

TEST_F(Profile, ArrowsStopAtBothEndsWithOnePictureShown) {
  game::PlayerProfileScript* ps = Panel();
  EXPECT_TRUE(ps->ProfilePanel->activeSelf());  // shown until confirmed once
  ps->goLeft();
  EXPECT_EQ(ShownPicture(ps), 0);
  // Four steps reach the last picture from the first, so the two extra ones test that the arrow
  // stops there and does not wrap round.
  for (int i = 0; i < 6; ++i) ps->goRight();
  EXPECT_EQ(ps->imageNumber, 4);
  EXPECT_EQ(ShownPicture(ps), 4);
  ps->goLeft();
  EXPECT_EQ(ShownPicture(ps), 3);
}

TEST_F(Profile, ConfirmedWithoutAFlagOrNameStoresTheFirstFlagAndADrawnName) {
  game::PlayerProfileScript* ps = Panel();
  // One step right makes the expected picture `Profile/1`, so a stored default of the first
  // picture would not pass.
  ps->goRight();
  ps->confirmProfile();
  EXPECT_EQ(PlayerPrefs::GetString("SelectedPicName"), "Profile/1");
  EXPECT_EQ(PlayerPrefs::GetString("SelectedFlagName"), "Flags/4");
  const std::string name = PlayerPrefs::GetString("PlayerName");
  ASSERT_EQ(name.size(), 11u) << name;  // "player0" and four digits
  EXPECT_EQ(name.substr(0, 7), "player0");
  EXPECT_EQ(PlayerPrefs::GetInt("ProfileConfirm"), 1);
  EXPECT_FALSE(ps->ProfilePanel->activeSelf());
  EXPECT_EQ(ps->playerName->text, name);
  EXPECT_EQ(ps->playerFlag->path, "Flags/4");
  EXPECT_TRUE(ps->playerPics[1]->gameObject->activeSelf());
  EXPECT_FALSE(ps->playerPics[0]->gameObject->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetString("playername"), "");  // the main menu's name is another key
}

TEST_F(Profile, AChosenFlagAndNameShowAfterARestart) {
  game::PlayerProfileScript* ps = Panel();
  // `Flags/31` is not in `allFlags`. The refusal comes before the valid choice, and the flag shown
  // at the end has to be the accepted one.
  EXPECT_FALSE(ps->selectCountry("Flags/31"));  // not offered
  EXPECT_TRUE(ps->selectCountry("Flags/13"));
  ps->nameField->SetText("Keeper Kim");
  ps->confirmProfile();
  // The old screen is switched off and a second one built beside it in the same engine. Nothing is
  // handed over between them, so the name, flag and closed panel must come from the store.
  ps->gameObject->SetActive(false);
  game::PlayerProfileScript* again = Panel();
  EXPECT_FALSE(again->ProfilePanel->activeSelf());
  EXPECT_EQ(again->playerName->text, "Keeper Kim");
  EXPECT_EQ(again->playerFlag->path, "Flags/13");
  // No arrow was pressed, so the first picture is the one that was confirmed.
  EXPECT_TRUE(again->playerPics[0]->gameObject->activeSelf());
}

}  // namespace
}  // namespace careertest
