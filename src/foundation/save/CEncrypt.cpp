/*
 * Turns save contents into ciphertext and back under a password and salt from the settings file.
 * Secret::Parse checks the form of both. The string and byte calls then run inside Attempt, which
 * turns exceptions into an empty result, and use Transform, which derives the key and vector
 * afresh each time and runs the cipher. The string versions put the UTF-16LE and Base64 steps
 * around that.
 */
#include "foundation/save/CEncrypt.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"
#include "foundation/save/Encoding.h"

namespace App::CEncrypt {
namespace {

constexpr std::string_view kSettingsFile = "settings/Storage.json";
constexpr size_t kPasswordLength = 15;
constexpr std::string_view kSaltShape = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";

// These sizes, the round count and the order of key and vector all shape the ciphertext: change
// one and existing saves can no longer be read.
constexpr int kKeyBytes = 32;
constexpr int kBlockBytes = 16;
constexpr int kDerivationRounds = 1000;

enum class Direction { Decrypt, Encrypt };

bool IsPassword(std::string_view text) {
  return text.size() == kPasswordLength && std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); });
}

// The lengths must match too, so 36 characters in all. The salt is later used as this text, not as
// the 16 bytes it spells, so the case of a digit would change the key.
bool IsSalt(std::string_view text) {
  return std::ranges::equal(text, kSaltShape, [](char c, char shape) {
    const auto byte = static_cast<unsigned char>(c);
    return shape == 'X' ? std::isxdigit(byte) && !std::islower(byte) : c == shape;
  });
}

std::string TextField(const nlohmann::json& settings, const char* name) {
  const auto found = settings.find(name);
  return found != settings.end() && found->is_string() ? found->get<std::string>() : "";
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The key, followed by the initialisation vector.
std::array<unsigned char, kKeyBytes + kBlockBytes> GenerateKeyFromPassword(const Secret& secret) {
  std::array<unsigned char, kKeyBytes + kBlockBytes> derived{};
  if (!PKCS5_PBKDF2_HMAC_SHA1(secret.password.data(), static_cast<int>(secret.password.size()), BytesOf(secret.salt),
                              static_cast<int>(secret.salt.size()), kDerivationRounds, derived.size(),
                              derived.data())) {
    throw std::runtime_error("the key cannot be derived");
  }
  return derived;
}

std::string Transform(std::string_view input, const Secret& secret, Direction direction) {
  const auto derived = GenerateKeyFromPassword(secret);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes grow to 32 when encrypting.
  // The resize below cuts off what was not used.
  std::string output(input.size() + kBlockBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int bodySize = 0;
  int tailSize = 0;
  // The chain stops at the first failure, so a null context never reaches the cipher calls. The
  // final call writes after the body and, when decrypting, checks the padding, where a cut-off
  // file or a wrong pair usually shows.
  const bool done = cipher &&
                    EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, derived.data(),
                                      derived.data() + kKeyBytes, direction == Direction::Encrypt) &&
                    EVP_CipherUpdate(cipher.get(), out, &bodySize, BytesOf(input), static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize);
  if (!done) throw std::runtime_error("the cipher refused the data");
  output.resize(bodySize + tailSize);
  return output;
}

template <class Work>
std::optional<std::string> Attempt(std::string_view operation, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::Warning("CEncrypt/{}/Exception=[{}]", operation, error.what());
    return std::nullopt;
  }
}

}  // namespace

Secret Secret::FromSettings() { return Parse(Assets::Read(kSettingsFile)); }

Secret Secret::Parse(std::string_view settingsJson) {
  // A parser's message would quote the file, so none is asked for.
  const auto settings = nlohmann::json::parse(settingsJson, nullptr, /*allow_exceptions=*/false);
  // Text that is not JSON parses to a discarded value, in which no field is found, so it ends in
  // the same FatalError as a missing field.
  Secret secret{TextField(settings, "password"), TextField(settings, "salt")};
  if (!IsPassword(secret.password) || !IsSalt(secret.salt)) {
    throw FatalError(fmt::format(R"({} needs a "password" of {} characters and a "salt" that is an upper-case GUID)",
                                 kSettingsFile, kPasswordLength));
  }
  return secret;
}

// "A" becomes 2 bytes of UTF-16LE, then one block of 16 bytes, then 24 Base64 digits. The
// conversions run inside Attempt, so malformed UTF-8 also gives an empty result and not an
// exception.
std::optional<std::string> EncryptString(std::string_view text, const Secret& secret) {
  return Attempt("EncryptString",
                 [&] { return Encoding::ToBase64(Transform(Encoding::ToUtf16Le(text), secret, Direction::Encrypt)); });
}

std::optional<std::string> DecryptString(std::string_view base64, const Secret& secret) {
  return Attempt("DecryptString", [&] {
    return Encoding::FromUtf16Le(Transform(Encoding::FromBase64(base64), secret, Direction::Decrypt));
  });
}

std::optional<std::string> Encrypt(std::string_view bytes, const Secret& secret) {
  return Attempt("Encrypt", [&] { return Transform(bytes, secret, Direction::Encrypt); });
}

std::optional<std::string> Decrypt(std::string_view bytes, const Secret& secret) {
  return Attempt("Decrypt", [&] { return Transform(bytes, secret, Direction::Decrypt); });
}

}  // namespace App::CEncrypt
