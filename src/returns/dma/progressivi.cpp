#include "returns/dma/progressivi.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/ripartizione.h"
#include "shell/messaggi.h"

#include <array>
#include <optional>

namespace returns::dma {

namespace {

QString Modulo(int n) {
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The value of the field `codice` read as a number; none when the code is absent. A value that is
// no number is told (without a host only noted) and counts as 0 for the sum (the caller goes on).
struct Lettore {
  platform::Host* host;
  const QString& riga;
  mutable bool guasto = false;

  // Whether the code occurs at all.
  bool esiste(const QString& codice) const { return riga.contains(codice); }

  std::optional<double> valore(const QString& codice) const {
    const qsizetype p = riga.indexOf(codice);
    if (p < 0) return std::nullopt;
    double v = 0;
    if (!Leggi_Numero_Virgola(riga.mid(p + codice.size(), 16), v)) {
      guasto = true;
      if (host == nullptr) return 0.0;
      const platform::Errore e(platform::codici::TipoNonCorrispondente);
      host->messageBox(
          QStringLiteral("Si è verificato un errore nella Sub Somma_Su_Progressivi.L'elaboraz.ne "
                         "riprende dalla riga successiva:") +
              shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
          platform::mb::Critical);
      return 0.0;
    }
    return v;
  }

  // The sum of field `campo` of `quadro` over the modules 001, 002 ... up to the first missing one.
  double somma(const QString& quadro, const QString& campo) const {
    double s = 0;
    for (int m = 1; m <= 999; ++m) {
      const auto v = valore(quadro + Modulo(m) + campo);
      if (!v) break;
      s += *v;
    }
    return s;
  }
};

struct Campo_E1 {
  const char* campo;
  int riga4;  // row of column 4, -1 none
  int riga5;  // row of column 5, -1 none
};

// The quadro E1 fields summed, in ascending order.
constexpr std::array<Campo_E1, 13> Campi_E1{{
    {"012", 0, 0},
    {"013", 0, 1},
    {"014", 1, 2},
    {"015", 2, 3},
    {"016", 1, 4},
    {"018", 1, 6},
    {"019", 2, 7},
    {"020", 4, 8},
    {"021", 5, 9},
    {"024", 2, 1},
    {"025", 1, 1},
    {"026", 6, 1},
    {"027", 7, 1},
}};

void somma(const Lettore& l, const QString& Riga, int Nc, monthly::Tabella_Totali_DM10& Totali) {
  if (Nc >= 0 && Nc <= 3) {
    const QString quadro = Riga.left(2);
    auto& colonna = Totali[static_cast<std::size_t>(Nc)];
    static const std::array<std::pair<const char*, int>, 6> campi{{
        {"032", Riga_Imponibile_Pensione},
        {"033", Riga_Contributo_Pensione},
        {"A37", Riga_Imponibile_Tfr},
        {"A38", Riga_Contributo_Tfr},
        {"039", Riga_Imponibile_Credito},
        {"040", Riga_Contributo_Credito},
    }};
    for (const auto& [campo, riga] : campi)
      colonna[static_cast<std::size_t>(riga)] += l.somma(quadro, QString::fromLatin1(campo));
    for (const char* blocco : {"61", "62", "63"}) {
      const QString b = QString::fromLatin1(blocco);
      const auto fondo = l.valore(quadro + QStringLiteral("001A") + b);
      if (!fondo) continue;
      int riga = 0;
      if (*fondo == 1)
        riga = Riga_Amministrazione_Fondo1;
      else if (*fondo == 8)
        riga = Riga_Amministrazione_Fondo8;
      else if (*fondo == 9)
        riga = Riga_Amministrazione_Fondo9;
      else
        continue;  // a fund with no row of its own adds nothing
      colonna[static_cast<std::size_t>(riga)] += l.somma(quadro, QStringLiteral("E") + b);
      colonna[static_cast<std::size_t>(riga + 1)] += l.somma(quadro, QStringLiteral("F") + b);
    }
  }
  for (int m = 1; m <= 999 && l.esiste(QStringLiteral("E1") + Modulo(m) + QStringLiteral("001")); ++m) {
    for (const Campo_E1& c : Campi_E1) {
      const auto v = l.valore(QStringLiteral("E1") + Modulo(m) + QString::fromLatin1(c.campo));
      if (!v) continue;
      if (c.riga4 >= 0) Totali[Colonna_E1_Raggruppata][static_cast<std::size_t>(c.riga4)] += *v;
      if (c.riga5 >= 0) Totali[Colonna_E1_Per_Campo][static_cast<std::size_t>(c.riga5)] += *v;
    }
  }
}

}  // namespace

void Somma_Su_Progressivi(platform::Host& host, const QString& Riga, int Nc,
                          monthly::Tabella_Totali_DM10& Totali) {
  somma(Lettore{&host, Riga}, Riga, Nc, Totali);
}

bool Progressivi_Leggibili(const QString& Riga) {
  const Lettore l{nullptr, Riga};
  monthly::Tabella_Totali_DM10 scarto{};
  somma(l, Riga, 0, scarto);
  return !l.guasto;
}

}  // namespace returns::dma
