/*
 * Maps three 1-based codes to one cell of a fixed 7×3×3 table of euro-per-square-metre bounds and
 * writes section IV from it. AbschnittMietspanne calls MietspanneErmitteln and then reads the
 * filled TMietspanne, so the caller's struct carries the result out of both functions. A lower
 * bound of 0, whether it comes from an empty cell or from a code outside the table, is the one
 * signal for "no values"; in that case the upper bound is not written.
 */
#include "core/Mietspanne.h"

#include "core/Dokument.h"
#include "core/Zahlen.h"

namespace {

struct Zelle {
  float Unten;  // 0: the index has no values
  float Oben;
};

// [Wohngruppe 1..7][Ausstattung 1..3][Wohnlage 1..3]
// clang-format off
constexpr Zelle kTabelle[7][3][3] = {
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{3.63f, 4.11f}, {4.03f, 4.56f}, {4.43f, 5.01f}}},
    {{{2.57f, 3.04f}, {2.80f, 3.32f}, {3.07f, 3.64f}},
     {{2.91f, 3.39f}, {3.16f, 3.69f}, {3.43f, 4.01f}},
     {{4.02f, 4.48f}, {4.40f, 4.90f}, {4.79f, 5.34f}}},
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{4.39f, 4.80f}, {4.75f, 5.20f}, {5.18f, 5.67f}}},
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{4.82f, 5.30f}, {5.26f, 5.79f}, {5.70f, 6.28f}}},
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{4.60f, 5.08f}, {5.06f, 5.59f}, {5.52f, 6.10f}}},
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{5.23f, 5.75f}, {5.76f, 6.28f}, {6.27f, 6.79f}}},
    {{{0, 0}, {0, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {0, 0}},
     {{5.69f, 6.43f}, {6.19f, 6.99f}, {6.69f, 7.55f}}},
};

// clang-format on
}  // namespace

void MietspanneErmitteln(TWohngruppe gruppe, TAusstattung ausstattung, TWohnlage lage,
                         TMietspanne& spanne) {
  // Codes outside the table count as a cell without values.
  if (gruppe < 1 || gruppe > 7 || ausstattung < 1 || ausstattung > 3 || lage < 1 || lage > 3) {
    spanne.Untergrenze = 0.0f;
    return;
  }
  // The codes are 1-based, so gruppe 1, ausstattung 3, lage 1 reads kTabelle[0][2][0].
  const Zelle& z = kTabelle[gruppe - 1][ausstattung - 1][lage - 1];
  spanne.Untergrenze = z.Unten;
  // For an empty cell, Obergrenze keeps whatever the caller's struct already held.
  if (z.Unten != 0.0f) spanne.Obergrenze = z.Oben;
}

void AbschnittMietspanne(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                         TAusstattung ausstattung, TWohnlage lage, TMietspanne& spanne) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("IV. Mietspanne");
  MietspanneErmitteln(gruppe, ausstattung, lage, spanne);
  // Tests only the lower bound, matching the marker set in MietspanneErmitteln.
  if (spanne.Untergrenze != 0.0f) {
    dok.AbsatzNormal(
        "Die Mietspanne Ihrer Wohnung liegt - ohne Berücksichtigung etwaiger Zu- oder "
        "Abschläge - zwischen " +
        ZahlFormatieren(spanne.Untergrenze, dezimaltrennzeichen) + " und " +
        ZahlFormatieren(spanne.Obergrenze, dezimaltrennzeichen) +
        " Euro je Quadratmeter Wohnfläche.");
  } else {
    dok.AbsatzNormal(
        "Für eine Wohnung der angegebenen Kategorie liegen keine Werte des Mietspiegels vor. "
        "Bitte setzen Sie sich mit dem für Sie zuständigen Mieterverein in Verbindung.");
  }
}
