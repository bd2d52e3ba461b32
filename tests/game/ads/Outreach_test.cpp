// Links, the mail address, the share picture, the house ad and the stadium
// boards.
#include "tests/game/ads/AdsFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/ads/BannerControl.h"
#include "game/ads/NativeAd.h"
#include "game/ads/OpenURL.h"
#include "game/ads/ShareManager.h"

namespace adstest {
namespace {

namespace fs = std::filesystem;
using eng::Platform;
using game::ShareManager;

// Five operations are called by name but only three addresses may open. The "javascript:" and
// "file:" links are refused and show up in the log instead. The opened list is compared in call
// order.
TEST_F(AdsFixture, LinksOpenOnlyWebAndMailAddresses) {
  AdManager* m = Start();
  engine.BeginBuild();
  auto* go = eng::GameObject::Create("Outreach");
  auto* share = go->AddComponent<ShareManager>();
  auto* promo = go->AddComponent<game::OpenURL>();
  promo->RateLinkGame1Android = "https://soccer.example/other-game";
  promo->RateLinkGame2Android = "file:///etc/passwd";
  share->EmailAddress = "help@soccer.example";
  share->EmailSubject = "Hi & bye";
  share->EmailBody = "1+1=2? Yes\nsure";
  engine.EndBuild();
  Seconds(0.05f);
  m->MoreLink = "javascript:alert(1)";
  // Clearing the opened addresses and the recent log here leaves only what the five calls below
  // cause.
  Platform::ClearOpenedUrls();
  eng::log::ClearRecent();
  // Every call must report success, the two with refused links included: the result says that the
  // operation was found and run, not that a page opened.
  for (const char* op : {"ShareManager.OpenRateURL", "ShareManager.MoreGames", "ShareManager.SendMail",
                         "OpenURL.UrlGame1", "OpenURL.UrlGame2"})
    ASSERT_TRUE(eng::bindings::Call(op)) << op;
  // In the mail link a space becomes %20, "&" becomes %26, "+" becomes %2B and the line break %0A.
  // An unescaped "&" in the subject would end that field early.
  EXPECT_EQ(Platform::openedUrls(),
            (std::vector<std::string>{"https://soccer.example/store/rate",
                                      "mailto:help@soccer.example?subject=Hi%20%26%20bye&body=1%2B1%3D2%3F%20Yes%0Asure",
                                      "https://soccer.example/other-game"}));
  EXPECT_TRUE(eng::log::Contains("javascript:alert(1)"));
  EXPECT_TRUE(eng::log::Contains("file:///etc/passwd"));
}

TEST(MailLink, EveryPartEscaped) {
  EXPECT_EQ(ShareManager::MailLink("a b@x.org", "?&=", "#%"), "mailto:a%20b@x.org?subject=%3F%26%3D&body=%23%25");
  // "@" and "+" stay as they are in the address, though "+" is escaped in a body. Empty subject
  // and body still keep their keys, so the link has the same shape for any input.
  EXPECT_EQ(ShareManager::MailLink("me+tag@x.org", "", ""), "mailto:me+tag@x.org?subject=&body=");
}

TEST_F(AdsFixture, SharingWritesThePictureEachTime) {
  fs::path cache = fs::temp_directory_path() / ("soccer_share_" + std::to_string(::getpid()));
  // Points the cache at a folder named after this process, so the test leaves the user's real
  // cache alone and runs side by side do not share a picture.
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  int shot = 0;
  // Stands in for the screen capture and writes a numbered text, "png 1" and then "png 2", so the
  // file's content tells which share produced it.
  Platform::SetCaptureHandler([&](const std::string& path, std::string&) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "png " << ++shot;
    return true;
  });
  engine.BeginBuild();
  auto* share = eng::GameObject::Create("Share")->AddComponent<ShareManager>();
  engine.EndBuild();
  eng::log::ClearRecent();
  for (int i = 1; i <= 2; ++i) {
    share->ShareApp();
    Seconds(0.05f);
    std::ifstream in(ShareManager::SharePicturePath());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "png " + std::to_string(i)) << "the second share replaces the first";
  }
  EXPECT_EQ(ShareManager::SharePicturePath(), (cache / "soccer" / "sharedimg.png").string());
  EXPECT_TRUE(eng::log::Contains("Share Message: If you like our game"));
  // The handler holds a reference to the local shot counter, so it has to be dropped before this
  // test returns.
  Platform::SetCaptureHandler({});
  unsetenv("XDG_CACHE_HOME");
  fs::remove_all(cache);
}

TEST_F(AdsFixture, HouseAdPicksEachPictureAboutAThirdOfTheTime) {
  engine.BeginBuild();
  auto* go = eng::GameObject::Create("HouseAd");
  auto* img = go->AddComponent<eng::ui::Image>();
  auto* ad = go->AddComponent<game::NativeAd>();
  ad->Ad = {"HouseAds/0", "HouseAds/1", "HouseAds/2"};
  engine.EndBuild();
  int seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    // Switching the object off and on makes it pick again. The picture shown must match the chosen
    // number each time.
    go->SetActive(false);
    go->SetActive(true);
    ASSERT_EQ(img->path, ad->Ad[size_t(ad->number)]);
    ++seen[ad->number];
  }
  // With 300 even picks the expected count is 100 and the standard deviation about 8, so a margin
  // of 30 rarely fails by chance yet still catches a picture that is favoured or left out.
  for (int n : seen) EXPECT_NEAR(n, 100, 30);
  // Shrinking the list to one entry checks that the next pick uses the current length, as an old
  // number of 1 or 2 would be out of range.
  ad->Ad = {"HouseAds/only"};
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(img->path, "HouseAds/only");
}

TEST_F(AdsFixture, StadiumBoardSlidesAQuarterAfterItsStay) {
  for (float stay : {0.f, 4.f}) {  // below 0.1 means 10 s
    engine.BeginBuild();
    auto* go = eng::GameObject::Create("AdBoard");
    auto mat = eng::Material::Create();
    mat->mainTextureOffset = {0, 0.5f};
    go->AddComponent<eng::MeshRenderer>(nullptr, mat);
    auto* board = go->AddComponent<game::BannerControl>();
    board->stayTime = stay;
    board->waitPeriod = 1;
    engine.EndBuild();
    const float held = stay < 0.1f ? 10 : stay;
    // With a stay of 4 the slide starts at 1 + 4 = 5 s and this check falls at 4.9 s. The next
    // falls at 6.25 s, where 1.25 s of sliding at 0.1 gives 0.125. The last falls at 7.65 s, after
    // the slide ended at 7.5 s.
    Seconds(1 + held - 0.1f);
    EXPECT_FLOAT_EQ(mat->mainTextureOffset.y, 0.5f) << "still on its first image";
    Seconds(1.35f);  // the slide runs at 0.1 a second
    EXPECT_NEAR(mat->mainTextureOffset.y, 0.5f + 0.125f, 0.01f);
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(mat->mainTextureOffset.y, 0.75f);
    EXPECT_EQ(board->currentPart, 2);
    eng::Time::timeScale = 0;
    // Long enough for the next slide to have begun had time been running, so an unchanged offset
    // really shows the pause.
    Seconds(held + 3);
    EXPECT_FLOAT_EQ(mat->mainTextureOffset.y, 0.75f) << "stands still while paused";
    // Time scale is shared by all objects, so without this the board of the next pass would never
    // move.
    eng::Time::timeScale = 1;
    eng::GameObject::Destroy(go);
    Seconds(0.1f);
  }
}

TEST_F(AdsFixture, StadiumBoardReturnsToItsFirstImageAfterFourSlides) {
  engine.BeginBuild();
  auto* go = eng::GameObject::Create("AdBoard");
  auto mat = eng::Material::Create();
  go->AddComponent<eng::MeshRenderer>(nullptr, mat);
  go->AddComponent<game::BannerControl>()->stayTime = 1;
  engine.EndBuild();
  // Each round is a 1 s stay and a 2.5 s slide, a quarter at 0.1 a second, so four take 14 s. The
  // extra half second ends within the next stay, before a fifth slide.
  Seconds(4 * (1 + 2.5f) + 0.5f);
  auto* board = go->GetComponent<game::BannerControl>();
  // Parts count from 1. The offset is back at exactly 0 rather than 1, so it does not grow with
  // every round.
  EXPECT_EQ(board->currentPart, 1);
  EXPECT_FLOAT_EQ(board->currentOffset, 0);
  EXPECT_FLOAT_EQ(mat->mainTextureOffset.y, 0);
}

}  // namespace
}  // namespace adstest
