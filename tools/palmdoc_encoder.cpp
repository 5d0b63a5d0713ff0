#include "tools/palmdoc_encoder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t MaxDistance = 2047;
constexpr std::size_t MinMatch = 3;
constexpr std::size_t MaxMatch = 10;
constexpr std::size_t MaxRun = 8;

// Bytes that stand for themselves as a one-byte token.
bool IsPlainLiteral(BYTE b) {
    return b == 0x00 || (b >= 0x09 && b <= 0x7F);
}

// A space followed by 0x40 to 0x7F takes one byte.
bool IsSpacePair(const BYTE* data, std::size_t length, std::size_t at) {
    return at + 1 < length && data[at] == ' ' && data[at + 1] >= 0x40 && data[at + 1] <= 0x7F;
}

struct Match {
    std::size_t length = 0; // 0 when no back-reference of at least MinMatch bytes exists
    std::size_t distance = 0;
};

// Finds the longest back-reference at each position by walking chains of earlier positions that
// start with the same three bytes. All back-references cost two bytes whatever their distance, so
// only the longest one (and any shorter prefix of it) matters.
class MatchFinder {
  public:
    MatchFinder(const BYTE* data, std::size_t length)
        : data_(data), length_(length), head_(HashSize, None), previous_(length, None) {}

    // Finds the match at `at` and then adds `at` to its chain. Every position must be passed,
    // in increasing order, either here or to Skip.
    Match LongestAt(std::size_t at) {
        Match best;
        if (at + MinMatch > length_) {
            return best;
        }
        const std::size_t limit = std::min(MaxMatch, length_ - at);
        for (std::size_t candidate = head_[Hash(at)];
             candidate != None && at - candidate <= MaxDistance; candidate = previous_[candidate]) {
            // The copy may overlap the bytes it produces, as the expander allows.
            std::size_t n = 0;
            while (n < limit && data_[candidate + n] == data_[at + n]) {
                ++n;
            }
            if (n > best.length) {
                best = {n, at - candidate};
                if (n == limit) {
                    break;
                }
            }
        }
        if (best.length < MinMatch) {
            best = {};
        }
        Skip(at);
        return best;
    }

    void Skip(std::size_t at) {
        if (at + MinMatch <= length_) {
            std::size_t& head = head_[Hash(at)];
            previous_[at] = head;
            head = at;
        }
    }

  private:
    static constexpr std::size_t HashSize = 1 << 15;
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    std::size_t Hash(std::size_t at) const {
        const std::uint32_t key = data_[at] << 16 | data_[at + 1] << 8 | data_[at + 2];
        return (key * 2654435761u) >> 17;
    }

    const BYTE* data_;
    std::size_t length_;
    std::vector<std::size_t> head_;
    std::vector<std::size_t> previous_;
};

enum TokenKind : BYTE { PlainLiteral, LiteralRun, SpacePair, BackReference };

struct Token {
    TokenKind kind;
    BYTE length;   // bytes of output
    WORD distance; // back-references only
};

void EmitToken(const BYTE* data, std::size_t at, const Token& token, std::vector<BYTE>* out) {
    switch (token.kind) {
    case PlainLiteral: out->push_back(data[at]); break;
    case LiteralRun:
        out->push_back(token.length);
        out->insert(out->end(), data + at, data + at + token.length);
        break;
    case SpacePair: out->push_back(static_cast<BYTE>(data[at + 1] ^ 0x80)); break;
    case BackReference: {
        const unsigned v = 0x8000u | token.distance << 3 | (token.length - 3u);
        out->push_back(static_cast<BYTE>(v >> 8));
        out->push_back(static_cast<BYTE>(v & 0xFF));
        break;
    }
    }
}

} // namespace

// Shortest path over positions 0..length: cost[i] is the fewest compressed bytes that produce
// the first i bytes, and step[i] the token that ends such an encoding at i. Every token is tried
// from every reachable position, then the path is read back from the end.
std::vector<BYTE> EncodeOptimal(const BYTE* data, std::size_t length) {
    constexpr std::size_t Unreached = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> cost(length + 1, Unreached);
    std::vector<Token> step(length + 1);
    cost[0] = 0;
    auto relax = [&](std::size_t from, std::size_t bytes, Token token) {
        const std::size_t to = from + token.length;
        if (cost[from] + bytes < cost[to]) {
            cost[to] = cost[from] + bytes;
            step[to] = token;
        }
    };
    MatchFinder matches(data, length);
    for (std::size_t at = 0; at < length; ++at) {
        const Match match = matches.LongestAt(at);
        if (IsPlainLiteral(data[at])) {
            relax(at, 1, {PlainLiteral, 1, 0});
        }
        if (IsSpacePair(data, length, at)) {
            relax(at, 1, {SpacePair, 2, 0});
        }
        for (std::size_t n = 1; n <= MaxRun && at + n <= length; ++n) {
            relax(at, 1 + n, {LiteralRun, static_cast<BYTE>(n), 0});
        }
        for (std::size_t n = MinMatch; n <= match.length; ++n) {
            relax(at, 2, {BackReference, static_cast<BYTE>(n), static_cast<WORD>(match.distance)});
        }
    }

    std::vector<Token> path;
    for (std::size_t at = length; at > 0; at -= step[at].length) {
        path.push_back(step[at]);
    }
    std::vector<BYTE> out;
    out.reserve(cost[length]);
    std::size_t at = 0;
    for (auto token = path.rbegin(); token != path.rend(); ++token) {
        EmitToken(data, at, *token, &out);
        at += token->length;
    }
    return out;
}

std::vector<BYTE> EncodeGreedy(const BYTE* data, std::size_t length) {
    std::vector<BYTE> out;
    MatchFinder matches(data, length);
    std::size_t at = 0;
    while (at < length) {
        const Match match = matches.LongestAt(at);
        Token token;
        if (match.length >= MinMatch) {
            token = {BackReference, static_cast<BYTE>(match.length),
                     static_cast<WORD>(match.distance)};
        } else if (IsSpacePair(data, length, at)) {
            token = {SpacePair, 2, 0};
        } else if (IsPlainLiteral(data[at])) {
            token = {PlainLiteral, 1, 0};
        } else {
            std::size_t n = 1;
            while (n < MaxRun && at + n < length && !IsPlainLiteral(data[at + n])) {
                ++n;
            }
            token = {LiteralRun, static_cast<BYTE>(n), 0};
        }
        EmitToken(data, at, token, &out);
        // Positions inside the token still enter the chains, so later matches can find them.
        for (std::size_t skipped = 1; skipped < token.length; ++skipped) {
            matches.Skip(at + skipped);
        }
        at += token.length;
    }
    return out;
}
