/*
 * Puts together the kit's share message and passes it to the device's share sheet. TemplateShare
 * picks the link by language, CachedPicture copies the sprite out of the assets when it is first
 * needed, and Exec makes the call into the services.
 */
#include "kit/share/AppShare.h"

#include "engine/core/Assets.h"
#include "foundation/save/ApplicationIO.h"
#include "foundation/save/LocalSaveData.h"
#include "foundation/util/Text.h"
#include "kit/KitSettings.h"
#include "kit/common/Language.h"
#include "services/Services.h"

namespace App::VeskCollecting::Share {
namespace {

constexpr const char* kShareText = "シェア日本語　本文";  // in both languages

// Other apps cannot read the game's assets, so the sheet is given a copy.
bool CopyPicture(const std::string& spriteName, const std::filesystem::path& file) {
  // The old copy goes first. Otherwise, with the sprite missing, a picture from an earlier run
  // would still be found and shared.
  ApplicationIO::Delete(file);
  const std::string asset = "sprites/" + spriteName + ".png";
  if (IsBlank(spriteName) || !Assets::Exists(asset)) return false;
  const std::optional<std::string> png = ApplicationIO::Read(Assets::PathOf(asset));
  return png && ApplicationIO::Write(file, *png);
}

}  // namespace

void Exec(std::string text, std::optional<std::string> url, std::optional<std::filesystem::path> textureUrl) {
  Services::ShareSheet().Show({std::move(text), std::move(url), std::move(textureUrl)});
}

void AppShare::TemplateShare() {
  const KitSettings& settings = KitSettings::Current();
  const std::string& url = Common::IsJapanese() ? settings.ShareURL_JP : settings.ShareURL_EN;
  // A blank link is passed on as no link at all, not as an empty string.
  Share(kShareText, IsBlank(url) ? std::nullopt : std::optional(url), CachedPicture());
}

std::optional<std::filesystem::path> AppShare::CachedPicture() {
  const std::string& spriteName = Common::IsJapanese() ? ResourcesTexturePath_JP : ResourcesTexturePath_EN;
  const std::filesystem::path file = LocalSaveData::PersistentDataPath() / TextureFileName;
  // A failed copy leaves isCached false, so the next share tries again.
  if (!isCached) isCached = CopyPicture(spriteName, file);
  // With an error_code, a file that cannot be examined counts as absent instead of throwing.
  std::error_code unreadable;
  if (IsBlank(spriteName) || !std::filesystem::is_regular_file(file, unreadable)) return std::nullopt;
  return file;
}

}  // namespace App::VeskCollecting::Share
