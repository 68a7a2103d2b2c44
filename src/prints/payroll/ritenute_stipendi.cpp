// The withholding section of the payroll print: for each chosen withholding the chosen fields of
// the pay summary's withholding row, the amounts recomputed from a typed rate, and their totals.

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace prints::payroll {

using ::payroll::Aliquota_Ritenuta;
using ::payroll::Campo_Ritenuta_Importo;
using ::payroll::Campo_Ritenuta_Omesso;
using ::payroll::Colonne_Ritenuta;
using ::payroll::Errore_Campo;
using ::payroll::Riga_Ritenuta;
using ::payroll::Sezione_Campi_Ritenute;
using ::payroll::Sezione_Ritenute;
using ::payroll::Slot_Ritenute;
using ::payroll::Valore_Campo_Ritenuta;

namespace {

// Every employee with pay summaries in the year typed, with his withholding rows of the year in
// the order of a summary's own read.
const QString kRitenuteAnno = QStringLiteral(
    "SELECT d.fs_rst_dip_id, v.* FROM (SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas WHERE fs_rst_anno = "
    "?) d "
    "LEFT JOIN tb_sti_rst_irit v ON v.fs_rtir_dip_id = d.fs_rst_dip_id AND v.fs_rtir_anno = ? ORDER BY "
    "d.fs_rst_dip_id, v.fs_rtir_mese, v.fs_rtir_ist_liq, v.fs_rtir_strl_id, v.fs_rtir_rit_id");

// One withholding row of the employee as the section takes it, with the month, paying school and
// structure that a summary's read compares.
struct Riga_Irit {
  QString mese, scuola, struttura;
  QString codice;
  Riga_Ritenuta riga;
};

// The withholding rows of the employee last printed in the run, read once with those of the whole
// year.
struct Ritenute_Della_Corsa {
  QString dipendente;
  // Whether the year's read gave his rows.
  bool lette = false;
  std::vector<Riga_Irit> righe;
};

// Inside the run of a table, the withholding rows of the current summary from the employee's rows
// of the year. Nullopt when the run's read cannot answer: outside a run, in a register (which reads
// one employee at a time), a summary of another year or with a Null key, an employee the read does
// not name or whose rows it could not take.
std::optional<QHash<QString, Riga_Ritenuta>> righeDellaCorsa(QVSTSTST& f) {
  if (!f.Tipo_Reg(0).value()) return std::nullopt;
  output::Memo_Letture& memo = output::memo_letture(f.ambiente());
  auto* corsa = memo.dellaCorsa<Ritenute_Della_Corsa>();
  if (corsa == nullptr) return std::nullopt;
  const QString anno = f.Anno_Sel.text();
  const auto campo = [&f](const char* colonna) {
    return ::payroll::Campo_Riepilogo(f.ambiente(), f.Gen, colonna);
  };
  const std::array<QVariant, 5> chiave{campo("fs_rst_dip_id"), campo("fs_rst_anno"), campo("fs_rst_mese"),
                                       campo("fs_rst_istl_id"), campo("fs_rst_strl_id")};
  // A Null part of the key finds no row in the summary's own read.
  if (std::any_of(chiave.begin(), chiave.end(), [](const QVariant& v) { return v.isNull(); }))
    return std::nullopt;
  if (platform::text::valueToText(chiave[1]) != anno) return std::nullopt;
  const QString id = platform::text::valueToText(chiave[0]);
  if (corsa->dipendente != id) {
    *corsa = {};
    corsa->dipendente = id;
    const output::Righe_Per_Chiave* tutte =
        memo.righe(f.ambiente().connessione(), kRitenuteAnno, {anno, anno});
    if (tutte != nullptr && tutte->conosce(id)) {
      try {
        platform::db::Recordset rs = tutte->righe(id);
        // The columns found once for the employee's rows; one the rows do not have is asked by
        // name, for its error.
        static const std::array<QString, 4> chiavi{
            QStringLiteral("fs_rtir_mese"), QStringLiteral("fs_rtir_ist_liq"),
            QStringLiteral("fs_rtir_strl_id"), QStringLiteral("fs_rtir_rit_id")};
        const QStringList& colonne = Colonne_Ritenuta();
        std::array<int, 4> postiChiavi{};
        for (std::size_t k = 0; k < chiavi.size(); ++k) postiChiavi[k] = rs.fieldIndex(chiavi[k]);
        std::vector<int> postiColonne;
        postiColonne.reserve(std::size_t(colonne.size()));
        for (const QString& colonna : colonne) postiColonne.push_back(rs.fieldIndex(colonna));
        const auto testo = [&rs, &postiChiavi](std::size_t k) {
          return platform::text::valueToText(rs.valueAt(postiChiavi[k], chiavi[k]));
        };
        for (; !rs.eof(); rs.moveNext()) {
          Riga_Irit r{platform::text::foldAscii(testo(0)),
                      platform::text::foldAscii(testo(1)),
                      platform::text::foldAscii(testo(2)),
                      testo(3),
                      {}};
          for (qsizetype k = 0; k < colonne.size(); ++k)
            r.riga.insert(colonne[k], rs.valueAt(postiColonne[std::size_t(k)], colonne[k]));
          corsa->righe.push_back(std::move(r));
        }
        corsa->lette = true;
      } catch (const std::exception&) {
        // Each summary's own read meets the error and tells it.
        corsa->righe.clear();
      }
    }
  }
  if (!corsa->lette) return std::nullopt;
  const QString mese = platform::text::foldAscii(platform::text::valueToText(chiave[2]));
  const QString scuola = platform::text::foldAscii(platform::text::valueToText(chiave[3]));
  const QString struttura = platform::text::foldAscii(platform::text::valueToText(chiave[4]));
  QHash<QString, Riga_Ritenuta> righe;
  for (const Riga_Irit& r : corsa->righe)
    if (r.mese == mese && r.scuola == scuola && r.struttura == struttura && !righe.contains(r.codice))
      righe.insert(r.codice, r.riga);
  return righe;
}

// The withholding rows of the current pay summary by withholding code, read with one query; the
// first row of a code by key is its row.
QHash<QString, Riga_Ritenuta> Leggi_Righe_Ritenute(QVSTSTST& f) {
  if (auto righe = righeDellaCorsa(f)) return *std::move(righe);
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

QString testoNumero(double valore) {
  return QString::number(valore, 'f', 2);
}

// The cells of a run's withholding columns, by text, kind and width: the amounts and rates of
// thousands of rows repeat. Only what the formatter makes without a message is kept.
struct Celle_Ritenute_Della_Corsa {
  QHash<std::pair<QString, std::pair<int, int>>, QString> celle;
};

// The cell FormattaStringa gives `valore`, from the run's memory when `celle` is given.
QString cellaRitenuta(platform::Ambiente& ambiente, Celle_Ritenute_Della_Corsa* celle, const QString& valore,
                      int tipo, int larghezza) {
  if (celle == nullptr) return output::FormattaStringa(ambiente, valore, tipo, larghezza);
  const std::pair chiave{valore, std::pair{tipo, larghezza}};
  if (const auto trovata = celle->celle.constFind(chiave); trovata != celle->celle.constEnd())
    return *trovata;
  try {
    int decimali = 0;
    return *celle->celle.insert(chiave, output::Formatta_Cella_Stampa(valore, tipo, larghezza, decimali));
  } catch (const platform::Errore&) {
    // Made again by FormattaStringa, which tells it.
    return output::FormattaStringa(ambiente, valore, tipo, larghezza);
  }
}

// The slot of field `campo` of the n-th chosen withholding (n from 1).
std::size_t postoTotale(int n, int campo) {
  return std::size_t((n - 1) * 10 + campo);
}

}  // namespace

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

  // The typed rates of the withholdings, read from their strings once for the run.
  struct Aliquote_Della_Corsa {
    bool pronte = false;
    QString dipendente, datore;
    std::array<std::pair<double, double>, 25> aliquote{};
  };
  auto* aliquote = output::memo_letture(ambiente).dellaCorsa<Aliquote_Della_Corsa>();
  if (aliquote != nullptr && (!aliquote->pronte || aliquote->dipendente != f.Arrays.Parametri_Form[0] ||
                              aliquote->datore != f.Arrays.Parametri_Form[1])) {
    aliquote->pronte = true;
    aliquote->dipendente = f.Arrays.Parametri_Form[0];
    aliquote->datore = f.Arrays.Parametri_Form[1];
    for (int w = 0; w < 25; ++w)
      aliquote->aliquote[std::size_t(w)] = {Aliquota_Ritenuta(aliquote->dipendente, w),
                                            Aliquota_Ritenuta(aliquote->datore, w)};
  }

  auto* celle = output::memo_letture(ambiente).dellaCorsa<Celle_Ritenute_Della_Corsa>();
  int n = 0;
  for (const int w : output::Codici_Lista(f.Arrays.Campi_In_Stampa[Sezione_Ritenute])) {
    ++n;
    const bool daCorsa = aliquote != nullptr && w >= 0 && w < 25;
    const double aliquotaDip =
        daCorsa ? aliquote->aliquote[std::size_t(w)].first : Aliquota_Ritenuta(f.Arrays.Parametri_Form[0], w);
    const double aliquotaDat = daCorsa ? aliquote->aliquote[std::size_t(w)].second
                                       : Aliquota_Ritenuta(f.Arrays.Parametri_Form[1], w);
    const QString codice = w >= 0 && w < Slot_Ritenute ? f.Lista_Ritenute[std::size_t(w)].left(4) : QString();
    const bool presente = letto && !codice.isEmpty() && righe.contains(codice);
    if (letto && !presente) {
      // No row: blank columns, nothing totalled.
      for (const int c : campi) {
        if (Campo_Ritenuta_Omesso(w, c)) continue;
        Riga.resize(Riga.size() + std::max(larghezza(c), 0), QLatin1Char(' '));
        Riga += f.Br;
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
          f.Totali_Ritenute[posto] += output::Valore_Numero(valore);
        } catch (const platform::Errore& e) {
          if (letto) Errore_Campo(ambiente, c, QStringLiteral("RigaDiStampa_da_Ritenute"), e);
        }
      }
      if (!valore.trimmed().isEmpty()) f.Stampato_Qualcosa = 1;
      Riga += cellaRitenuta(ambiente, celle, valore, importo ? 2 : 0, larghezza(c));
      Riga += f.Br;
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
