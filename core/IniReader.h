#pragma once

#include <map>
#include <string>

// INI text: sections of keys and values. Section names and keys are kept
// lower-case; the first value of a key wins; ';' starts a comment line.
class IniReader {
public:
    using Section = std::map<std::string, std::string>;

    void Parse(const std::string& strInfo);

    std::string GetValue(const std::string& strSection, const std::string& strKey) const;
    int GetInt(const std::string& strSection, const std::string& strKey, int nDefaule) const;
    float GetFloat(const std::string& strSection, const std::string& strKey, float fDefaule) const;
    double GetDouble(const std::string& strSection, const std::string& strKey, double dDefault) const;
    std::string GetString(const std::string& strSection, const std::string& strKey,
                          const std::string& strDefault) const;

    const std::map<std::string, Section>& Data() const { return m_dicIniData; }

private:
    std::map<std::string, Section> m_dicIniData;
};
