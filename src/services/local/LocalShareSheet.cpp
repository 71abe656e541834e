/*
 * Fills a modal screen with a post's text, link and picture instead of passing them to a
 * platform's share dialog. Everything is read from the post during Show. A picture that SpriteFile
 * rejects costs only the picture: the sheet still opens.
 */
#include "services/local/LocalShareSheet.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/local/Activity.h"
#include "services/local/ModalScreen.h"
#include "services/local/Screens.h"

namespace App::Services {

using namespace Engine;

namespace {

constexpr const char* kTextPath = "Panel/Text";
constexpr const char* kLinkPath = "Panel/Link";
constexpr const char* kPicturePath = "Panel/Frame/Picture";
constexpr const char* kClosePath = "Panel/Close";

// Empty when the file is no picture.
Sprite ReadPicture(const std::filesystem::path& file) try {
  // Resolves a relative path against the working directory here, rather than leaving that to
  // SpriteFile.
  const std::string path = std::filesystem::absolute(file);
  return Sprite(SpriteFile::Rasterize(path, SpriteFile::Measure(path), 1));
} catch (const FatalError& error) {
  Log::Warning("{}", error.what());
  return {};
}

}  // namespace

void LocalShareSheet::Show(const Post& post) {
  Announce(Activity::Report, "share sheet shown");
  ModalScreen& sheet = ModalScreen::Open(Screens::kShareSheet);
  const Node& root = sheet.GetNode();
  Ref(root.Require(kTextPath).Get<Text>())->text = post.text;
  // A post without a link clears the text, so nothing written in the template shows through.
  // Without a picture the template's own sprite stays.
  Ref(root.Require(kLinkPath).Get<Text>())->text = post.link.value_or("");
  if (post.picture) Ref(root.Require(kPicturePath).Get<Image>())->sprite = ReadPicture(*post.picture);
  sheet.DismissWith(kClosePath, {});
}

}  // namespace App::Services
