// The withholding section of the liquidation prospect: the chosen columns of each chosen
// withholding of the pay summary in hand, their totals, the SIDI amounts of mode "X" and the SPT
// amounts of mode "P".

#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/trascodifica_sidi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace payroll::liquidations {

namespace {

// Lays the withholding section out in three parts that must stay in step: the column titles, the
// cells of a detail line and the cells of the totals line. All three walk the same chosen
// withholdings and columns and skip the same pairs through `Campo_Ritenuta_Omesso`, so their cells
// line up. A row comes from `Leggi_Riga_Ritenuta`, which searches the rows kept for the run and
// turns to a query of its own when they cannot answer. The detail line gathers its sums in
// `Stato.Totali_Ritenute` by the place of the withholding in the list, and the totals line reads
// them back by the same reckoning, so the chosen lists must not change between the two.
QVariant nonNulloLiq(const Riga_Ritenuta_Liq& riga, const char* colonna) {
  const QVariant v = riga.value(QString::fromLatin1(colonna));
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return v;
}

double numeroLiq(const Riga_Ritenuta_Liq& riga, const char* colonna) {
  return nonNulloLiq(riga, colonna).toDouble();
}

QString testoImportoRit(double valore) {
  return QString::number(valore, 'f', 2);
}

// A column code outside the width table, or a negative width, gives 0 rather than an error: the
// cell shrinks to its separator and the line goes on.
int larghezzaRitenuta(const QVSTEXLI& f, int campo) {
  const auto& l = f.Arrays.Lunghezze.Lunghezze_Area_2;
  return campo >= 0 && std::size_t(campo) < l.size() ? std::max(l[std::size_t(campo)], 0) : 0;
}

}  // namespace

int Slot_Spt_Ritenuta(int posizione, int campo) {
  struct Voce {
    int posizione, c0, c2, c4;
  };
  // Each entry gives the slots of columns 0, 2 and 4 for one list position, 0 where there is none.
  // Position 2 with column 4 gives 17, position 1 with column 2 gives 0, and position 3, which has
  // no entry, gives 0 for every column.
  static const Voce tabella[] = {{0, 11, 12, 13}, {1, 21, 0, 22},  {2, 16, 0, 17},  {4, 14, 15, 0},
                                 {7, 30, 31, 32}, {12, 33, 34, 0}, {13, 18, 19, 20}};
  for (const Voce& v : tabella) {
    if (v.posizione != posizione) continue;
    return campo == 0 ? v.c0 : campo == 2 ? v.c2 : campo == 4 ? v.c4 : 0;
  }
  return 0;
}

QString Gruppo_Sidi_Ritenuta(int posizione, int campo) {
  // Positions 15 to 24 give the same group for both columns; elsewhere the column decides.
  // Position 15 gives "ER" for columns 2 and 4, position 14 gives "RD" for column 2 and "RI" for
  // column 4.
  const bool erariale = posizione >= 15 && posizione <= 24;
  if (campo == 2) return erariale ? QStringLiteral("ER") : QStringLiteral("RD");
  if (campo == 4) return erariale ? QStringLiteral("ER") : QStringLiteral("RI");
  return {};
}

namespace {

// Inside a run, the withholding rows of the summary last asked for, from the run's one read of the
// month's rows: every withholding of the summary is then found among them by its code.
struct Ritenute_Del_Riepilogo {
  // The texts of the summary's key: employee, school, structure, year, month.
  std::array<QString, 5> chiave;
  // Tells a key already asked for from the five empty texts of a new object.
  bool letto = false;
  // The summary's rows, the code first; nothing where the run's read cannot answer for it.
  std::optional<platform::db::Recordset> righe;
  // Where the code and the withholding columns are in the rows, found again for other fields.
  std::shared_ptr<const void> campi;
  // -1 while the column is not found, as for the entries of `posti`.
  int codice = -1;
  std::vector<int> posti;
};

// A null result means that the rows kept for the run cannot answer and the table must be asked,
// not that the summary has no withholdings. The object is kept by the run's memo and its rows are
// replaced at the next call for another summary, so a caller must not hold the pointer across
// calls.
Ritenute_Del_Riepilogo* ritenuteDelRiepilogo(QVSTEXLI& f, const Chiave_Riepilogo& k) {
  platform::Ambiente& ambiente = f.ambiente();
  auto* r = output::memo_letture(ambiente).dellaCorsa<Ritenute_Del_Riepilogo>();
  if (r == nullptr) return nullptr;
  using platform::text::valueToText;
  std::array<QString, 5> chiave{valueToText(k.dipendente), valueToText(k.scuola), valueToText(k.struttura),
                                valueToText(k.anno), valueToText(k.mese)};
  // A failed attempt is remembered too: the same key with no rows answers null at once instead of
  // trying the read again for each withholding of the summary.
  if (r->letto && r->chiave == chiave) return r->righe ? r : nullptr;
  // The key is recorded before anything can fail, so whichever early return follows counts as the
  // answer for this summary.
  r->letto = true;
  r->chiave = std::move(chiave);
  r->righe.reset();
  // A code is found among the rows as its own read by `fs_rtir_rit_id = ?` finds it only where the
  // codes are texts compared by their characters or without case.
  const output::Confronto_Colonne codici =
      output::Confronto_Delle_Chiavi(ambiente, QStringLiteral("tb_sti_rst_irit"), {"fs_rtir_rit_id"});
  if (codici.confronto == output::Confronto_Chiave::Nessuno || codici.intera(0)) return nullptr;
  // The table holds every year, so the month's summaries lead (CROSS JOIN keeps that order) and each
  // finds its rows by the table's key. Only the columns a row is made of are read.
  r->righe = output::Righe_Della_Corsa(
      ambiente,
      QStringLiteral(
          "SELECT r.fs_rtir_dip_id, r.fs_rtir_ist_liq, r.fs_rtir_strl_id, r.fs_rtir_rit_id, "
          "r.fdc_rtir_impo, r.fdc_rtir_per_dip, r.fdc_rtir_per_dat, r.fdc_rtir_rit_dip, "
          "r.fdc_rtir_rit_dat, r.fdc_rtir_con_dip, r.fdc_rtir_con_dat, r.fs_rtir_anno_rif FROM "
          "tb_sti_rst_mas m CROSS JOIN tb_sti_rst_irit r ON r.fs_rtir_dip_id = m.fs_rst_dip_id AND "
          "r.fs_rtir_anno = m.fs_rst_anno AND r.fs_rtir_mese = m.fs_rst_mese AND r.fs_rtir_ist_liq = "
          "m.fs_rst_istl_id AND r.fs_rtir_strl_id = m.fs_rst_strl_id WHERE m.fs_rst_anno = ?1 AND "
          "m.fs_rst_mese = ?2 ORDER BY r.fs_rtir_dip_id, r.fs_rtir_ist_liq, r.fs_rtir_strl_id, "
          "r.fs_rtir_rit_id"),
      QStringLiteral("tb_sti_rst_irit"), {"fs_rtir_dip_id", "fs_rtir_ist_liq", "fs_rtir_strl_id"},
      {k.dipendente, k.scuola, k.struttura}, {k.anno, k.mese});
  if (!r->righe) return nullptr;
  // Column positions depend only on the layout of the rows, so they are looked up again only when
  // the fields differ from those of the previous summary.
  if (!r->campi || !r->righe->sameFields(r->campi)) {
    r->campi = r->righe->fields();
    r->codice = r->righe->fieldIndex(QStringLiteral("fs_rtir_rit_id"));
    r->posti.clear();
    for (const QString& colonna : payroll::Colonne_Ritenuta())
      r->posti.push_back(r->righe->fieldIndex(colonna));
  }
  // With one column missing, the rows are given up as a whole. The caller then reads the table
  // directly, where the missing column is asked for by its name.
  if (r->codice < 0 || std::find(r->posti.begin(), r->posti.end(), -1) != r->posti.end()) {
    r->righe.reset();
    return nullptr;
  }
  return r;
}

}  // namespace

std::optional<Riga_Ritenuta_Liq> Leggi_Riga_Ritenuta(QVSTEXLI& f, const QString& id) {
  // Tested before the key is built, so that an empty code does not touch the summary's recordset.
  if (id.isEmpty()) return std::nullopt;
  return Leggi_Riga_Ritenuta(f, Chiave_Del_Riepilogo(f.Stato.Gen), id);
}

// Looks first among the rows kept for the run and queries the table only when they give no
// verdict. Either way the result holds the same columns, those of `Colonne_Ritenuta`, under the
// same names.
std::optional<Riga_Ritenuta_Liq> Leggi_Riga_Ritenuta(QVSTEXLI& f, const Chiave_Riepilogo& k,
                                                     const QString& id) {
  if (id.isEmpty()) return std::nullopt;
  const QStringList& colonne = payroll::Colonne_Ritenuta();
  if (const Ritenute_Del_Riepilogo* r = ritenuteDelRiepilogo(f, k)) {
    // A code not held as a text (bytes) answers no text, there as here.
    const platform::db::Recordset& righe = *r->righe;
    const std::optional<int> trovata = output::Riga_Del_Codice(
        righe.recordCount(),
        [&righe, r](int i) -> const QString* {
          const QVariant& valore = righe.valueAtRow(i, r->codice);
          return valore.typeId() == QMetaType::QString ? static_cast<const QString*>(valore.constData())
                                                       : nullptr;
        },
        id);
    // The search has three outcomes: no value means that it could not decide and the query below
    // must, a negative index means that the code is certainly not there, and any other index is
    // the row found. Merging the first two would lose rows or repeat reads.
    if (trovata && *trovata < 0) return std::nullopt;
    if (trovata) {
      Riga_Ritenuta_Liq riga;
      riga.reserve(colonne.size());
      for (qsizetype i = 0; i < colonne.size(); ++i)
        riga.insert(colonne[i], righe.valueAtRow(*trovata, r->posti[std::size_t(i)]));
      return riga;
    }
  }
  platform::db::Recordset Irit = f.ambiente().connessione().query(
      QStringLiteral(
          "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
          "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? AND fs_rtir_rit_id = ?"),
      {k.dipendente, k.anno, k.mese, k.scuola, k.struttura, id});
  if (Irit.eof()) return std::nullopt;
  Riga_Ritenuta_Liq riga;
  riga.reserve(colonne.size());
  // A column the table lacks is asked for by name, which tells it missing.
  for (const QString& colonna : colonne) riga.insert(colonna, Irit.value(colonna));
  return riga;
}

// Row 7 of the headings carries the withholding names above the column titles. It is fitted to the
// length of row 8, which each added column lengthens, so the general section's columns must
// already be in place when this runs.
void Titoli_Ritenute_Liquidazioni(QVSTEXLI& f) {
  output::Righe_Intestazione& r = f.Stato.Righe_Intestazione;
  const std::vector<int> campi = output::Codici_Lista(f.Arrays.Campi_In_Stampa[2]);
  static const QStringList titoli = {QStringLiteral("Imponibile"), QStringLiteral("% Dip."),
                                     QStringLiteral("Rit.Dipen"),  QStringLiteral("% Dat."),
                                     QStringLiteral("Rit.Stato"),  QStringLiteral("Cong.Dip."),
                                     QStringLiteral("Cong.Dat."),  QStringLiteral("Anno")};
  const QString inizio =
      output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br : QString();
  const auto& l1 = f.Arrays.Lunghezze.Lunghezze_Area_1;
  const auto larghezza1 = [&l1](int c) {
    return std::size_t(c) < l1.size() ? std::max(l1[std::size_t(c)], 0) : 0;
  };
  bool primo = true;
  for (const int p : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
    if (primo) {
      primo = false;
      if (!f.St_Riga_TpCo.isTicked()) {
        // The names start after the columns already laid out. With a one-character `Br` and two
        // columns 3 and 5 wide, row 8 is 10 long, so 9 blanks and `Br` bring row 7 to the same
        // length.
        r[7] = QString(std::max(int(r[8].size()) - 1, 0), QLatin1Char(' ')) + f.Br;
      } else {
        const int w = larghezza1(13) + larghezza1(21) + larghezza1(23);
        r[7] = inizio + QString(larghezza1(0), QLatin1Char(' ')) + f.Br +
               (QStringLiteral("VOVED Str.Retributuva") + QString(larghezza1(1), QLatin1Char(' ')))
                   .left(larghezza1(1)) +
               f.Br + (QStringLiteral("SIDI Liquidazione") + QString(w + 3, QLatin1Char(' '))).left(w + 3);
      }
    }
    const QString voce =
        p >= 0 && std::size_t(p) < f.Lista_Ritenute.size() ? f.Lista_Ritenute[std::size_t(p)] : QString();
    // The first four characters of an entry are the code used to find the row; the heading shows
    // only what follows them.
    r[7] += voce.mid(4);
    for (const int c : campi) {
      if (payroll::Campo_Ritenuta_Omesso(p, c)) continue;
      // A column code beyond the eight titles gets an empty title, not an error.
      f.Aggiungi_Colonna(larghezzaRitenuta(f, c), titoli.value(c));
    }
    // Pads or cuts the name so that the group ends with its last column: if row 8 is now 30 long,
    // 29 characters are kept and `Br` closes them. This must follow the column loop, which sets
    // that length.
    r[7] = (r[7] + QString(200, QLatin1Char(' '))).left(std::max(int(r[8].size()) - 1, 0)) + f.Br;
  }
}

// Besides appending cells to `riga`, this feeds the run's state: the SPT slots in mode "P", the
// SIDI file and the closing summaries in mode "X", and the section's totals in any mode. Calling
// it twice for one summary would count its amounts twice.
void RigaDiStampa_da_Ritenute_Liquidazioni(QVSTEXLI& f, QString& riga) {
  platform::Ambiente& ambiente = f.ambiente();
  Stato_Run_Liquidazioni& s = f.Stato;
  const bool prospetto = f.Modo_Esecuzione() == Modo_Prospetto;
  const bool spt = f.Modo_Esecuzione() == Modo_Spt;
  const std::vector<int> campi = output::Codici_Lista(f.Arrays.Campi_In_Stampa[2]);
  const QString dipendente = s.Gen.text(QStringLiteral("fs_rst_dip_id"));
  // The summary's key, the same for each of its withholdings.
  std::optional<Chiave_Riepilogo> chiave;
  int n = 0;
  for (const int p : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
    // Counted before the row is read, so a withholding without a row still takes its place and the
    // later ones keep theirs in the totals.
    ++n;
    const QString voce =
        p >= 0 && std::size_t(p) < f.Lista_Ritenute.size() ? f.Lista_Ritenute[std::size_t(p)] : QString();
    const QString id = voce.left(4);
    std::optional<Riga_Ritenuta_Liq> letta;
    try {
      if (!id.isEmpty()) {
        // Built once, at the first withholding that has a code, and inside the `try`, so that an
        // error raised while building it is shown like a failed read.
        if (!chiave) chiave = Chiave_Del_Riepilogo(s.Gen);
        letta = Leggi_Riga_Ritenuta(f, *chiave, id);
      }
    } catch (const platform::Errore& e) {
      // After the message `letta` is still empty, so the withholding is treated as one without a
      // row and the line keeps its layout.
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Riga_Ritenuta"), e);
    }
    if (!letta) {
      // No row: blank columns, nothing totalled, nothing sent.
      for (const int c : campi)
        if (!payroll::Campo_Ritenuta_Omesso(p, c))
          riga += QString(larghezzaRitenuta(f, c), QLatin1Char(' ')) + f.Br;
      continue;
    }
    const Riga_Ritenuta_Liq& r = *letta;
    for (const int c : campi) {
      if (payroll::Campo_Ritenuta_Omesso(p, c)) continue;
      const bool importo = payroll::Campo_Ritenuta_Importo(c);
      QString valore;
      try {
        // The payroll print's cells with no typed rate, the two shares made positive.
        valore = payroll::Valore_Campo_Ritenuta(r, p, c, 0.0, 0.0, true);
        // Mode "P": the taxable amount of position 1 counts only with a State withholding.
        if (spt && c == 0 && p == 1 && numeroLiq(r, "fdc_rtir_rit_dat") == 0) valore = QStringLiteral("0");
      } catch (const platform::Errore& e) {
        valore.clear();
        // A null column is an ordinary blank cell and is not reported; other errors are. In both
        // cases the empty text counts as 0 in the steps that follow.
        if (e.numero() != platform::codici::UsoNonValidoNull)
          payroll::Errore_Campo(ambiente, c, QStringLiteral("RigaDiStampa_da_Ritenute"), e);
      }
      const double numero = Numero_Importo_Sidi(valore);
      if (spt) {
        const int slot = Slot_Spt_Ritenuta(p, c);
        // The amount replaces what the slot held, it is not added to it; a cell left empty writes
        // 0.
        if (slot > 0 && std::size_t(slot) < s.Importi_Spt.size()) s.Importi_Spt[std::size_t(slot)] = numero;
      }
      // Only the two shares, columns 2 and 4, have a SIDI group. The call below also feeds the
      // closing summaries, so an amount stopped by this test is missing from those as well as from
      // the file.
      if (prospetto && (c == 2 || c == 4) && !valore.isEmpty() && numero != 0) {
        int salta = 0;
        QString codiceSidi;
        Legge_Id_Ritenuta_Sidi(f, salta, Gruppo_Sidi_Ritenuta(p, c), id, valore, codiceSidi);
        // A missing code only keeps the amount out of the file and warns the user:
        // `Legge_Id_Ritenuta_Sidi` has by then dealt with the summaries, which do not depend on
        // the code found.
        if (salta == 0) {
          if (f.estensioni().File_Sidi) f.estensioni().File_Sidi(f, 2, dipendente, codiceSidi, valore);
        } else {
          QString nome;
          Leggi_Id_Dipendente(ambiente, dipendente, nome, 0);
          f.host().messageBox(QStringLiteral("Attenzione La ritenuta <") + voce +
                                  QStringLiteral("> sulla Liquidazione di <") + nome +
                                  QStringLiteral("> non è trascodificato. La voce non verrà rilevata"),
                              platform::mb::Exclamation, QStringLiteral("GENERA FILE LIQUIDAZIONI"));
        }
      }
      if (importo) {
        // Ten places are set aside for each withholding: column 4 of the third one is at (3 - 1) *
        // 10 + 4 = 24. A column code of 10 or more would run into the places of the next
        // withholding.
        const std::size_t posto = std::size_t((n - 1) * 10 + c);
        if (s.Totali_Ritenute.size() <= posto) s.Totali_Ritenute.resize(posto + 1, 0.0);
        // Magnitudes are added, so -5.00 and 5.00 make 10.00 and do not cancel out.
        s.Totali_Ritenute[posto] += std::abs(numero);
      }
      // A printed zero is text too and marks the line as having something to print; only blank
      // cells do not.
      if (!valore.trimmed().isEmpty()) s.Stampato_Qualcosa = 1;
      riga += output::FormattaStringa(ambiente, valore, importo ? 2 : 0, larghezzaRitenuta(f, c)) + f.Br;
    }
  }
}

void Totali_da_Ritenute_Liquidazioni(QVSTEXLI& f, QString& riga) {
  const Stato_Run_Liquidazioni& s = f.Stato;
  const std::vector<int> campi = output::Codici_Lista(f.Arrays.Campi_In_Stampa[2]);
  int n = 0;
  for (const int p : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
    ++n;
    for (const int c : campi) {
      if (payroll::Campo_Ritenuta_Omesso(p, c)) continue;
      // Columns that are not amounts still get blanks of their width, which keeps the totals under
      // their own columns.
      if (!payroll::Campo_Ritenuta_Importo(c)) {
        riga += QString(larghezzaRitenuta(f, c), QLatin1Char(' ')) + f.Br;
        continue;
      }
      const std::size_t posto = std::size_t((n - 1) * 10 + c);
      // The totals grow only as far as the last place written, so a place beyond the end belongs
      // to a withholding that found no row after the last one counted: its total is 0.
      const double totale = posto < s.Totali_Ritenute.size() ? s.Totali_Ritenute[posto] : 0.0;
      riga +=
          output::FormattaStringa(f.ambiente(), testoImportoRit(totale), 2, larghezzaRitenuta(f, c)) + f.Br;
    }
  }
}

}  // namespace payroll::liquidations
