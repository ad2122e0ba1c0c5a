#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Objects stored as one line of Base64 over AES (ECB, PKCS#7) of their JSON.
// The key is the stored setting "EncryptKey" (32 characters), with a built-in default.
// Errors (missing file, bad Base64, wrong key, bad JSON) reach the caller as exceptions.
class EncryptHelper {
public:
    static const char* const kKeySetting;
    static const char* const kDefaultKey;

    static std::string Key();

    template <class T>
    static void SetData(const std::string& fileName, const T& pObject) {
        CreateFile(fileName, RijndaelEncrypt(SerializeObject(nlohmann::json(pObject)), Key()));
    }

    template <class T>
    static T GetData(const std::string& fileName) {
        return DeserializeObject(RijndaelDecrypt(ReadFile(fileName), Key())).get<T>();
    }

    static std::string SerializeObject(const nlohmann::json& pObject);
    static nlohmann::json DeserializeObject(const std::string& pString);

    static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
    static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);

    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    static void CreateFile(const std::string& fileName, const std::string& content);
    static void CreateDirectory(const std::string& fileName);

private:
    static std::string ReadFile(const std::string& fileName);
};
