#pragma once

#include <cstdint>
#include <string>

// The texts of these records are UTF-8, as in their files, and at most 63 bytes long.

struct SImgIDMapFileName {
    int32_t id;
    std::string fileName;
};

/// A question of the governor's office, its two answers and what each of them earns.
struct SDisscussPolitical {
    int32_t id;
    std::string caption;
    std::string content;
    std::string resultA;
    std::string resultB;
    int32_t resultAPrize1;
    int32_t resultAPrize2;
    int32_t resultBPrize1;
    int32_t resultBPrize2;
};

/// An official rank.
struct SGover {
    int32_t id;
    std::string officialTitle;
    int32_t needRepute;
    int32_t answerTimesAdd;
    int32_t salarySilver;
    int32_t salaryGold;
    int32_t attackPer;
    int32_t defencePer;
};

struct SArea {
    int32_t id;
    std::string name;
};

struct SSound {
    int32_t id;
    std::string name;
};

/// The tables that are loaded at the start. Each look-up gives null for an unknown id.
class IConfigDataCenter {
public:
    virtual ~IConfigDataCenter() = default;

    virtual const SImgIDMapFileName* GetImgIDMapFileName(int id) const = 0;
    virtual const SDisscussPolitical* GetDisscussPoliticalInfo(int id) const = 0;
    virtual const SGover* GetGoverInfo(int id) const = 0;
    virtual const SArea* GetAreaInfo(int id) const = 0;
    virtual const SSound* GetSoundInfo(int id) const = 0;
};
