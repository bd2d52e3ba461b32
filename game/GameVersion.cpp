// The game library; its components live in the folders beside this file.
namespace game {
const char* Name() { return "Soccer"; }
}  // namespace game
