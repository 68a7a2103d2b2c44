// The cells of the withholding section that every window printing pay summaries shares: which
// fields print, their rates and values, and the field error message of the section builders.

#include "output/scelta_campi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QRegularExpression>

#include <cmath>

namespace payroll {

namespace {

// A stored value: Null is the error of using a Null value.
QVariant colonnaRitenutaNonNulla(const Riga_Ritenuta& riga, const char* colonna) {
  const QVariant v = riga.value(QString::fromLatin1(colonna));
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return v;
}

double numeroColonnaRitenuta(const Riga_Ritenuta& riga, const char* colonna) {
  return colonnaRitenutaNonNulla(riga, colonna).toDouble();
}

QString testoImportoRitenuta(double valore) {
  // Writes a decimal point, while Testo_Aliquota writes a comma: 1234.5 gives "1234.50".
  return QString::number(valore, 'f', 2);
}

}  // namespace

void Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e,
                  bool spazio) {
  // Null when the exception is not a platform::Errore; the message then shows Errore_Interno as
  // its number and the what() text as its description.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  ambiente.host().messageBox(
      QStringLiteral("Si è verificato un errore sul campo ") + output::Codice_Campo(codice) +
          QStringLiteral(" della Sub ") + nomeSub +
          (spazio ? QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:")
                  : QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:")) +
          shell::ACapo + shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
          QStringLiteral("-") + (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
      platform::mb::Critical);
}

// Each rule drops a rate together with its amount: in Valore_Campo_Ritenuta fields 1 and 2 come
// from the "dip" side, 3 and 4 from the "dat" side.
bool Campo_Ritenuta_Omesso(int numero, int campo) {
  if ((numero == 1 || numero == 2) && (campo == 1 || campo == 2)) return true;
  if ((numero == 4 || numero == 12 || numero == 16 || numero == 21) && (campo == 3 || campo == 4))
    return true;
  return false;
}

QString Titolo_Gruppo_Ritenuta(int numero, const QString& voceLista) {
  if (numero == 16) return QStringLiteral("22-Reg.");
  if (numero == 21) return QStringLiteral("26-Com.");
  // Cuts a prefix of four characters: "01: Abcd" gives "Abcd". A text of four characters or fewer
  // gives an empty title.
  return voceLista.mid(4);
}

double Aliquota_Ritenuta(const QString& aliquote, int numero) {
  if (numero < 0 || numero > 24) return 0.0;
  // The rates stand side by side in slots of six characters, so numero 2 reads positions 12 to 17.
  // A slot beyond the end of a short text is empty and, like one that is not a number, gives 0.
  const QString testo = aliquote.mid(numero * 6, 6).trimmed();
  bool ok = false;
  const double valore = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? valore : 0.0;
}

QString Testo_Aliquota(double aliquota) {
  // Up to 15 significant digits without padding zeros: 9.19 gives "9,19" and 10 gives "10".
  return QString::number(aliquota, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Half-typed rates such as "5," and ",5" pass, as does an empty text. A lone comma, a sign or a
// decimal point is refused by form, and "100,5" by the range.
bool Aliquota_Ammessa(const QString& testo) {
  if (testo.isEmpty()) return true;
  static const QRegularExpression forma(QStringLiteral("^[0-9]*,?[0-9]*$"));
  if (!forma.match(testo).hasMatch() || testo == QLatin1String(",")) return false;
  const double valore = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  return valore >= 0.0 && valore <= 100.0;
}

// Positions in this list are not field numbers: index 2 is fdc_rtir_per_dat, while field 2 of
// Valore_Campo_Ritenuta starts from fdc_rtir_rit_dip.
const QStringList& Colonne_Ritenuta() {
  static const QStringList colonne = {QStringLiteral("fdc_rtir_impo"),    QStringLiteral("fdc_rtir_per_dip"),
                                      QStringLiteral("fdc_rtir_per_dat"), QStringLiteral("fdc_rtir_rit_dip"),
                                      QStringLiteral("fdc_rtir_rit_dat"), QStringLiteral("fdc_rtir_con_dip"),
                                      QStringLiteral("fdc_rtir_con_dat"), QStringLiteral("fs_rtir_anno_rif")};
  return colonne;
}

// True for the fields that Valore_Campo_Ritenuta writes with two decimals. Fields 1 and 3 are
// rates that may end in "(*)", so they cannot be treated as amounts.
bool Campo_Ritenuta_Importo(int campo) {
  return campo == 0 || campo == 2 || campo == 4 || campo == 5 || campo == 6;
}

QString Valore_Campo_Ritenuta(const Riga_Ritenuta& riga, int w, int c, double aliquotaDip, double aliquotaDat,
                              bool assoluto) {
  // The sign is dropped only in the cells that pass through here, fields 2 and 4; fields 0, 5 and
  // 6 keep theirs even when assoluto is true.
  const auto quota = [assoluto](double valore) {
    return testoImportoRitenuta(assoluto ? std::abs(valore) : valore);
  };
  switch (c) {
    case 0: return testoImportoRitenuta(numeroColonnaRitenuta(riga, "fdc_rtir_impo"));
    // A rate other than 0 from the caller replaces the stored one and is marked: 9.19 prints
    // "9,19(*)". With 0 the stored rate prints, and must not be Null.
    case 1:
      return aliquotaDip != 0.0
                 ? Testo_Aliquota(aliquotaDip) + QStringLiteral("(*)")
                 : platform::text::valueToText(colonnaRitenutaNonNulla(riga, "fdc_rtir_per_dip"));
    case 2:
      // Up to w 14 a given rate recalculates the amount: 1000.00 at 9.19 gives 91.90. Above 14 the
      // rate has no effect on the amount, which is the sum of the stored rit and con columns.
      if (w <= 14 && aliquotaDip != 0.0)
        return quota(shell::Arrotonda_Due_Decimali(numeroColonnaRitenuta(riga, "fdc_rtir_impo") *
                                                   aliquotaDip / 100.0));
      if (w <= 14) return quota(numeroColonnaRitenuta(riga, "fdc_rtir_rit_dip"));
      return quota(numeroColonnaRitenuta(riga, "fdc_rtir_rit_dip") +
                   numeroColonnaRitenuta(riga, "fdc_rtir_con_dip"));
    case 3:
      return aliquotaDat != 0.0
                 ? Testo_Aliquota(aliquotaDat) + QStringLiteral("(*)")
                 : platform::text::valueToText(colonnaRitenutaNonNulla(riga, "fdc_rtir_per_dat"));
    case 4:
      // Here w plays no part: a rate other than 0 recalculates the amount for any w.
      return aliquotaDat != 0.0 ? quota(shell::Arrotonda_Due_Decimali(
                                      numeroColonnaRitenuta(riga, "fdc_rtir_impo") * aliquotaDat / 100.0))
                                : quota(numeroColonnaRitenuta(riga, "fdc_rtir_rit_dat"));
    case 5:
      // Above 14 field 2 already includes fdc_rtir_con_dip, so zero here keeps it from being
      // counted in both.
      return w <= 14 ? testoImportoRitenuta(numeroColonnaRitenuta(riga, "fdc_rtir_con_dip"))
                     : QStringLiteral("0.00");
    case 6: return testoImportoRitenuta(numeroColonnaRitenuta(riga, "fdc_rtir_con_dat"));
    case 7: return platform::text::valueToText(colonnaRitenutaNonNulla(riga, "fs_rtir_anno_rif"));
    default: return {};
  }
}

}  // namespace payroll
