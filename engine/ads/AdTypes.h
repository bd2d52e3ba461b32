#pragma once
// Values shared by both ad networks: a request with its extra key-value pairs,
// banner sizes (in points, multiplied by the display scale for pixels) and the
// screen anchors banners sit at.
#include <map>
#include <string>

namespace eng::ads {

// One ad request. Extras travel with the request to the network ("color_bg").
struct AdRequest {
  std::map<std::string, std::string> extras;
  AdRequest& AddExtra(const std::string& key, const std::string& value) {
    extras[key] = value;
    return *this;
  }
};

// A banner's size in points. A full-width banner spans the screen.
struct AdSize {
  int width = 320;
  int height = 50;
  bool fullWidth = false;
  std::string name = "Banner";

  static AdSize Banner() { return {320, 50, false, "Banner"}; }
  static AdSize MediumRectangle() { return {300, 250, false, "MediumRectangle"}; }
  static AdSize IABBanner() { return {468, 60, false, "IABBanner"}; }
  static AdSize Leaderboard() { return {728, 90, false, "Leaderboard"}; }
  static AdSize SmartBanner() { return {0, 50, true, "SmartBanner"}; }
  // An anchored adaptive banner `width` points wide for the current (landscape)
  // orientation: the height follows the width, between 50 and 90 points.
  static AdSize AnchoredAdaptive(int width);
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* PositionName(AdPosition p);

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

}  // namespace eng::ads
