#pragma once
// The cross-promotion answer: what the title screen reads out of the body,
// and when the package it names may go into a store link.

#include <string>

namespace splishmoor {

struct PromoOffer {
    std::string name;      // the offered game's name, the alert's title
    std::string package;   // its application id, as the body gave it
};

// Reads the body byte by byte by position: the name starts at byte 9 and
// ends two bytes before the first comma that follows it (or at byte 45);
// the package starts two bytes after the first colon at or after byte 9
// and runs to two bytes before the end. An answer of another shape gives
// a garbled or empty name and package.
PromoOffer parsePromoBody(const std::string& body);

// The offered name as it is shown, the same text in the alert's title and
// in the game-name label: control characters (NUL, tab, CR, LF, the C1
// range) become spaces and invalid UTF-8 is dropped.
std::string offerDisplayName(const std::string& name);

// Two or more dot-separated segments of ASCII letters, digits and
// underscores, each starting with a letter, at most 255 bytes in all. The
// check runs on the bytes as received: any other byte (a NUL, an invalid
// UTF-8 byte) refuses the text.
bool isApplicationId(const std::string& text);

// The store page of a well-formed application id; empty for anything else.
std::string storeDetailsUrl(const std::string& package);

}  // namespace splishmoor
