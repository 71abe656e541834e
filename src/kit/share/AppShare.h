#pragma once

#include <filesystem>
#include <optional>

#include "kit/common/PermittedButton.h"
#include "kit/common/Singleton.h"

namespace App::VeskCollecting::Share {

// Hands a text, a link and the path of a picture to the device's share sheet.
void Exec(std::string text, std::optional<std::string> url, std::optional<std::filesystem::path> textureUrl);

class AppShare : public Common::Singleton<AppShare> {
 public:
  static constexpr const char* kObjectName = "AppShare";
  static constexpr const char* TextureFileName = "VeskShare.png";

  // With the kit's own text, link and picture. When the picture cannot be had, it goes out without one.
  void TemplateShare();
  void Share(std::string text, std::optional<std::string> url, std::optional<std::filesystem::path> textureUrl) {
    Exec(std::move(text), std::move(url), std::move(textureUrl));
  }

  // The names of PNG sprites.
  std::string ResourcesTexturePath_JP = "Share/ShareTexture_Template_jp";
  std::string ResourcesTexturePath_EN = "Share/ShareTexture_Template_en";

 private:
  std::optional<std::filesystem::path> CachedPicture();

  bool isCached = false;
};

class ButtonShare : public Common::PermittedButton<ButtonShare> {
 private:
  void Act() override { AppShare::Insntace()->TemplateShare(); }
};

}  // namespace App::VeskCollecting::Share
