#pragma once

// A battle record written out byte by byte, for the tests of its decoding and playback.

#include <map>
#include <string>

// Shu against the Yellow Turbans, twelve attacks over three bouts: a near blow, an arrow that strikes hard, a beat
// back that is dodged and hurts the archer back, an area skill with its portrait that burns, a pause, a healing, a
// cross-row skill, a fire skill from afar that kills, a bolt, an attacker at an empty place, a negative attack code
// and a victim at an empty place. Statuses come and go on the way.
inline const std::string kShuBattle =
    "00000000"                                                                   // record head
    "01caf1baba000000000000000000000000000000000000000000000000000000000af30303" // side 1
    "0400b9d8d3f00000000000000000000000000000000000000000000000000000000000011b27db07e8030000e8"
    "03000032006700ffff" //   creature
    "0100bbc6d6d20000000000000000000000000000000000000000000000000000000000022527e5072003000020"
    "03000000006e00ffff" //   creature
    "0700d6eeb8f0c1c1000000000000000000000000000000000000000000000000000000031e27de07bc020000bc"
    "02000000006a006500"                                                         //   creature
    "02bbc6bded00000000000000000000000000000000000000000000000000000000091b0403" // side 2
    "0400bbc6bdedb1f800000000000000000000000000000000000000000000000000000001452705088403000084"
    "0300000000ffffffff" //   creature
    "0100b9adcad6000000000000000000000000000000000000000000000000000000000002462706085802000058"
    "02000000006800ffff" //   creature
    "0700d5c5bdc700000000000000000000000000000000000000000000000000000000000343270308ee020000ee"
    "02000064006c00ffff"                                       //   creature
    "0c00"                                                     // packet count
    "010104000000000001"                                       // packet 1
    "0204017800000000001400"                                   //   victim
    "01044600"                                                 //   anger
    "0100"                                                     //   statuses
    "020104010004"                                             //   statuses
    "010201000000000001"                                       // packet 2
    "010403c800000000005000"                                   //   victim
    "02011e00"                                                 //   anger
    "010104010001"                                             //   statuses
    "020104010004"                                             //   statuses
    "010101570400000002"                                       // packet 3
    "0201020000000000001e00"                                   //   victim
    "0101053200000000000a00"                                   //   victim
    "01010a00"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "020104670001000003"                                       // packet 4
    "0204012c01000005002800"                                   //   victim
    "020100fa00000000003200"                                   //   victim
    "0207076400000000006400"                                   //   victim
    "01040000"                                                 //   anger
    "0100"                                                     //   statuses
    "0202070100020400"                                         //   statuses
    "020204ae0800000000"                                       // packet 5
    "02042800"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "0201016e0001000002"                                       // packet 6
    "0104066affffff00000000"                                   //   victim
    "01010aceffffff00000000"                                   //   victim
    "01010000"                                                 //   anger
    "0101040200030006"                                         //   statuses
    "0200"                                                     //   statuses
    "0202076c0001000003"                                       // packet 7
    "0104039001000000001e00"                                   //   victim
    "010101c800000003001400"                                   //   victim
    "0107096400000000000a00"                                   //   victim
    "02070000"                                                 //   anger
    "01020701000704010006"                                     //   statuses
    "0200"                                                     //   statuses
    "0301076a0000000003"                                       // packet 8
    "0204005e01000000003c00"                                   //   victim
    "020100fa00000000003c00"                                   //   victim
    "0207002c01000000001e00"                                   //   victim
    "01071400"                                                 //   anger
    "0100"                                                     //   statuses
    "0201070200020005"                                         //   statuses
    "030107000000000001"                                       // packet 9
    "0207019001000000002800"                                   //   victim
    "01071e00"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "030200000000000001"                                       // packet 10
    "0107013200000000002800"                                   //   victim
    "02000000"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "030204fbff00000001"                                       // packet 11
    "0101016400000000002800"                                   //   victim
    "02043200"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "030104000000000002"                                       // packet 12
    "020801e703000000000000"                                   //   victim
    "0204038200000000003c00"                                   //   victim
    "01041400"                                                 //   anger
    "0100"                                                     //   statuses
    "0200"                                                     //   statuses
    "0000000000000000000000b00400000a000203001e000f00a10fa20f" // result
    ;

/// The HP that each creature of the record has left at the end, by camp and location.
inline const std::map<std::pair<int, int>, int> kShuBattleFinalHp = {{{1, 4}, 550}, {{1, 1}, 500}, {{1, 7}, 550},
                                                                     {{2, 4}, 0},   {{2, 1}, 100}, {{2, 7}, 0}};
