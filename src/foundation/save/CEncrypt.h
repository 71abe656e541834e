// The save's cipher: AES-256-CBC with PKCS#7 padding, keyed by PBKDF2 (HMAC-SHA1, 1000 rounds).
// The initialisation vector is derived along with the key, so equal contents give equal files. This deters casual
// editing and no more. A failure is logged as a warning and gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace App::CEncrypt {

// Saves written with one pair can only be read with the same pair. Never log them.
struct Secret {
  // From "settings/Storage.json". Throws a FatalError when either is missing or not in its form.
  static Secret FromSettings();
  // The same from the text of such a file.
  static Secret Parse(std::string_view settingsJson);

  std::string password;  // 15 letters, digits and punctuation marks
  std::string salt;      // a GUID in upper case
};

// UTF-8 text to the Base64 of its enciphered UTF-16LE form, and back.
std::optional<std::string> EncryptString(std::string_view text, const Secret& secret);
std::optional<std::string> DecryptString(std::string_view base64, const Secret& secret);

// Bytes to bytes.
std::optional<std::string> Encrypt(std::string_view bytes, const Secret& secret);
std::optional<std::string> Decrypt(std::string_view bytes, const Secret& secret);

}  // namespace App::CEncrypt
