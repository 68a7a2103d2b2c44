// The withholding section of the payroll print: for each chosen withholding the chosen fields of
// the pay summary's withholding row, the amounts recomputed from a typed rate, and their totals.

#include "output/formatta.h"
#include "output/scelta_campi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_stipendi.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace prints::payroll {

namespace {

// The withholding rows of the current pay summary by withholding code, read with one query; the
// first row of a code by key is its row.
QHash<QString, Riga_Ritenuta> Leggi_Righe_Ritenute(QVSTSTST& f) {
  QHash<QString, Riga_Ritenuta> righe;
  platform::db::Recordset Irit = f.ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                     "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? ORDER BY "
                     "fs_rtir_rit_id"),
      {f.Gen.value(QStringLiteral("fs_rst_dip_id")), f.Gen.value(QStringLiteral("fs_rst_anno")),
       f.Gen.value(QStringLiteral("fs_rst_mese")), f.Gen.value(QStringLiteral("fs_rst_istl_id")),
       f.Gen.value(QStringLiteral("fs_rst_strl_id"))});
  for (; !Irit.eof(); Irit.moveNext()) {
    const QString codice = Irit.text(QStringLiteral("fs_rtir_rit_id"));
    if (righe.contains(codice)) continue;
    Riga_Ritenuta riga;
    for (const QString& colonna : Colonne_Ritenuta()) riga.insert(colonna, Irit.value(colonna));
    righe.insert(codice, riga);
  }
  Irit.close();
  return righe;
}

// A stored value: Null is the error of using a Null value.
QVariant nonNullo(const Riga_Ritenuta& riga, const char* colonna) {
  const QVariant v = riga.value(QString::fromLatin1(colonna));
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return v;
}

double numero(const Riga_Ritenuta& riga, const char* colonna) {
  return nonNullo(riga, colonna).toDouble();
}

QString testoNumero(double valore) {
  return QString::number(valore, 'f', 2);
}

// The slot of field `campo` of the n-th chosen withholding (n from 1).
std::size_t postoTotale(int n, int campo) {
  return std::size_t((n - 1) * 10 + campo);
}

}  // namespace

void Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e,
                  bool spazio) {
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

bool Campo_Ritenuta_Omesso(int numero, int campo) {
  if ((numero == 1 || numero == 2) && (campo == 1 || campo == 2)) return true;
  if ((numero == 4 || numero == 12 || numero == 16 || numero == 21) && (campo == 3 || campo == 4)) return true;
  return false;
}

QString Titolo_Gruppo_Ritenuta(int numero, const QString& voceLista) {
  if (numero == 16) return QStringLiteral("22-Reg.");
  if (numero == 21) return QStringLiteral("26-Com.");
  return voceLista.mid(4);
}

double Aliquota_Ritenuta(const QString& aliquote, int numero) {
  if (numero < 0 || numero > 24) return 0.0;
  const QString testo = aliquote.mid(numero * 6, 6).trimmed();
  bool ok = false;
  const double valore = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? valore : 0.0;
}

QString Testo_Aliquota(double aliquota) {
  return QString::number(aliquota, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool Aliquota_Ammessa(const QString& testo) {
  if (testo.isEmpty()) return true;
  static const QRegularExpression forma(QStringLiteral("^[0-9]*,?[0-9]*$"));
  if (!forma.match(testo).hasMatch() || testo == QLatin1String(",")) return false;
  const double valore = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  return valore >= 0.0 && valore <= 100.0;
}

const QStringList& Colonne_Ritenuta() {
  static const QStringList colonne = {QStringLiteral("fdc_rtir_impo"),    QStringLiteral("fdc_rtir_per_dip"),
                                      QStringLiteral("fdc_rtir_per_dat"), QStringLiteral("fdc_rtir_rit_dip"),
                                      QStringLiteral("fdc_rtir_rit_dat"), QStringLiteral("fdc_rtir_con_dip"),
                                      QStringLiteral("fdc_rtir_con_dat"), QStringLiteral("fs_rtir_anno_rif")};
  return colonne;
}

bool Campo_Ritenuta_Importo(int campo) {
  return campo == 0 || campo == 2 || campo == 4 || campo == 5 || campo == 6;
}

QString Valore_Campo_Ritenuta(const Riga_Ritenuta& riga, int w, int c, double aliquotaDip, double aliquotaDat,
                              bool assoluto) {
  const auto quota = [assoluto](double valore) { return testoNumero(assoluto ? std::abs(valore) : valore); };
  switch (c) {
    case 0: return testoNumero(numero(riga, "fdc_rtir_impo"));
    case 1:
      return aliquotaDip != 0.0 ? Testo_Aliquota(aliquotaDip) + QStringLiteral("(*)")
                                : platform::text::valueToText(nonNullo(riga, "fdc_rtir_per_dip"));
    case 2:
      if (w <= 14 && aliquotaDip != 0.0)
        return quota(shell::Arrotonda_Due_Decimali(numero(riga, "fdc_rtir_impo") * aliquotaDip / 100.0));
      if (w <= 14) return quota(numero(riga, "fdc_rtir_rit_dip"));
      return quota(numero(riga, "fdc_rtir_rit_dip") + numero(riga, "fdc_rtir_con_dip"));
    case 3:
      return aliquotaDat != 0.0 ? Testo_Aliquota(aliquotaDat) + QStringLiteral("(*)")
                                : platform::text::valueToText(nonNullo(riga, "fdc_rtir_per_dat"));
    case 4:
      return aliquotaDat != 0.0
                 ? quota(shell::Arrotonda_Due_Decimali(numero(riga, "fdc_rtir_impo") * aliquotaDat / 100.0))
                 : quota(numero(riga, "fdc_rtir_rit_dat"));
    case 5: return w <= 14 ? testoNumero(numero(riga, "fdc_rtir_con_dip")) : QStringLiteral("0.00");
    case 6: return testoNumero(numero(riga, "fdc_rtir_con_dat"));
    case 7: return platform::text::valueToText(nonNullo(riga, "fs_rtir_anno_rif"));
    default: return {};
  }
}

void RigaDiStampa_da_Ritenute(QVSTSTST& f, QString& Riga) {
  platform::Ambiente& ambiente = f.ambiente();
  const auto& l = f.Arrays.Lunghezze.Lunghezze_Area_2;
  const std::vector<int> campi = output::Codici_Lista(f.Arrays.Campi_In_Stampa[Sezione_Campi_Ritenute]);
  const auto larghezza = [&l](int campo) {
    return campo >= 0 && std::size_t(campo) < l.size() ? l[std::size_t(campo)] : 0;
  };

  QHash<QString, Riga_Ritenuta> righe;
  bool letto = true;
  try {
    righe = Leggi_Righe_Ritenute(f);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Riga_Ritenuta"), e);
    letto = false;
  }

  int n = 0;
  for (const int w : output::Codici_Lista(f.Arrays.Campi_In_Stampa[Sezione_Ritenute])) {
    ++n;
    const double aliquotaDip = Aliquota_Ritenuta(f.Arrays.Parametri_Form[0], w);
    const double aliquotaDat = Aliquota_Ritenuta(f.Arrays.Parametri_Form[1], w);
    const QString codice =
        w >= 0 && w < Slot_Ritenute ? f.Lista_Ritenute[std::size_t(w)].left(4) : QString();
    const bool presente = letto && !codice.isEmpty() && righe.contains(codice);
    if (letto && !presente) {
      // No row: blank columns, nothing totalled.
      for (const int c : campi) {
        if (Campo_Ritenuta_Omesso(w, c)) continue;
        Riga += QString(std::max(larghezza(c), 0), QLatin1Char(' ')) + f.Br;
      }
      continue;
    }
    const Riga_Ritenuta riga = righe.value(codice);
    for (const int c : campi) {
      if (Campo_Ritenuta_Omesso(w, c)) continue;
      QString valore;
      const bool importo = Campo_Ritenuta_Importo(c);
      try {
        if (!letto) throw platform::Errore(platform::codici::NessunRecordCorrente);
        valore = Valore_Campo_Ritenuta(riga, w, c, aliquotaDip, aliquotaDat);
      } catch (const platform::Errore& e) {
        // A Null column empties its field quietly; its total then cannot take it.
        valore.clear();
        if (e.numero() != platform::codici::UsoNonValidoNull && letto)
          Errore_Campo(ambiente, c, QStringLiteral("RigaDiStampa_da_Ritenute"), e);
      }
      if (importo) {
        try {
          if (valore.isEmpty()) throw platform::Errore(platform::codici::UsoNonValidoNull);
          const std::size_t posto = postoTotale(n, c);
          if (f.Totali_Ritenute.size() <= posto) f.Totali_Ritenute.resize(posto + 1, 0.0);
          f.Totali_Ritenute[posto] += valore.toDouble();
        } catch (const platform::Errore& e) {
          if (letto) Errore_Campo(ambiente, c, QStringLiteral("RigaDiStampa_da_Ritenute"), e);
        }
      }
      if (!valore.trimmed().isEmpty()) f.Stampato_Qualcosa = 1;
      Riga += output::FormattaStringa(ambiente, valore, importo ? 2 : 0, larghezza(c)) + f.Br;
    }
  }
}

void Totali_da_Ritenute(QVSTSTST& f, QString& Riga) {
  platform::Ambiente& ambiente = f.ambiente();
  const auto& l = f.Arrays.Lunghezze.Lunghezze_Area_2;
  const std::vector<int> campi = output::Codici_Lista(f.Arrays.Campi_In_Stampa[Sezione_Campi_Ritenute]);
  int n = 0;
  for (const int w : output::Codici_Lista(f.Arrays.Campi_In_Stampa[Sezione_Ritenute])) {
    ++n;
    for (const int c : campi) {
      if (Campo_Ritenuta_Omesso(w, c)) continue;
      const int larghezza = c >= 0 && std::size_t(c) < l.size() ? l[std::size_t(c)] : 0;
      if (!Campo_Ritenuta_Importo(c)) {
        Riga += QString(std::max(larghezza, 0), QLatin1Char(' ')) + f.Br;
        continue;
      }
      QString valore;
      try {
        const std::size_t posto = postoTotale(n, c);
        valore = testoNumero(posto < f.Totali_Ritenute.size() ? f.Totali_Ritenute[posto] : 0.0);
      } catch (const std::exception& e) {
        Errore_Campo(ambiente, c, QStringLiteral("Totali_da_Ritenute"), e);
      }
      Riga += output::FormattaStringa(ambiente, valore, 2, larghezza) + f.Br;
    }
  }
}

}  // namespace prints::payroll
