/*
 * Holds the app's version, build numbers, bundle identifiers and display names as compile-time
 * constants, with separate Android and iOS entries even where the values match.
 */
#pragma once

#include <string_view>

namespace App::ReleaseVersion {

inline constexpr std::string_view VERSION = "1.2.4";
inline constexpr int BUNDLE_VERSION_CODE = 29;
inline constexpr int IOS_BUILD_NUMBER = 29;
inline constexpr std::string_view BUNDLE_ID_Android = "com.example.inkwhirl";
inline constexpr std::string_view BUNDLE_ID_iOS = "com.example.inkwhirl";
inline constexpr std::string_view APP_NAME_Android = "Inkwhirl";
inline constexpr std::string_view APP_NAME_iOS = "Inkwhirl";

}  // namespace App::ReleaseVersion
