#include "core/Geldbetrag.h"

#include <cstdlib>

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TBetrag BetragLesen(std::string_view text, char dezimaltrennzeichen) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i == n) return {};
  const auto keineZahl = TBetrag{TBetragsbefund::KeineZahl, 0};
  bool negativ = false;
  if (text[i] == '+' || text[i] == '-') negativ = text[i++] == '-';

  // The digits without leading zeros, and the power of ten of the last one.
  std::string ziffern;
  long exponent = 0;
  bool ziffernGesehen = false;
  for (; i < n && IstZiffer(text[i]); ++i) {
    ziffernGesehen = true;
    if (!ziffern.empty() || text[i] != '0') ziffern += text[i];
  }
  if (i < n && text[i] == dezimaltrennzeichen) {
    for (++i; i < n && IstZiffer(text[i]); ++i) {
      ziffernGesehen = true;
      --exponent;
      if (!ziffern.empty() || text[i] != '0') ziffern += text[i];
    }
  }
  if (!ziffernGesehen) return keineZahl;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegativ = text[i++] == '-';
    if (i >= n || !IstZiffer(text[i])) return keineZahl;
    long e = 0;
    for (; i < n && IstZiffer(text[i]); ++i)
      if (e < 1'000'000'000L) e = e * 10 + (text[i] - '0');
    exponent += exponentNegativ ? -e : e;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return keineZahl;

  // Trailing zeros carry no value: "12,50" and "1,25e1" are both 1250 cents.
  while (!ziffern.empty() && ziffern.back() == '0') {
    ziffern.pop_back();
    ++exponent;
  }
  if (ziffern.empty() || negativ) return {TBetragsbefund::NichtPositiv, 0};
  // Significant digits below the cent.
  if (exponent < -2) return {TBetragsbefund::ZuVieleNachkommastellen, 0};
  // The amount in cents has (digits + exponent + 2) digits; more than ten is too large anyway.
  if (static_cast<long>(ziffern.size()) + exponent + 2 > 10) return {TBetragsbefund::ZuGross, 0};
  TCent cent = 0;
  for (const char c : ziffern) cent = cent * 10 + (c - '0');
  for (long k = 0; k < exponent + 2; ++k) cent *= 10;
  if (cent > kHoechstbetrag) return {TBetragsbefund::ZuGross, 0};
  return {TBetragsbefund::Gueltig, cent};
}

std::string BetragFormatieren(TCent cent, char dezimaltrennzeichen) {
  const bool negativ = cent < 0;
  // Through unsigned, so that the smallest value has a magnitude too.
  std::uint64_t betrag =
      negativ ? 0 - static_cast<std::uint64_t>(cent) : static_cast<std::uint64_t>(cent);
  std::string aus = std::to_string(betrag / 100);
  aus += dezimaltrennzeichen;
  aus += static_cast<char>('0' + betrag % 100 / 10);
  aus += static_cast<char>('0' + betrag % 10);
  return negativ ? "-" + aus : aus;
}
