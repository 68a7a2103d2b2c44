/*
 * Prints the budget variations of a year: it lays out the heading, walks the variation headers
 * with their detail rows, filters both and turns each kept row into a line.
 * PreparaIntestazione_Variazioni records the column positions and widths that the line builders
 * and totals read, so it has to run before them. Esamina_Rec_Var_Bil drives the loop, with Gen on
 * the current header and Det on its rows, and hands line, amount and account key to Emetti_Riga.
 * Programme and project rows come from two tables whose column names differ by a prefix, so they
 * share one filter and one row builder. The filters answer through salta, where 1 means skip.
 */
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/varbil.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <algorithm>
#include <cmath>

namespace prints::budget {

namespace {

namespace Tipo = output::Tipi_FormattaStringa;

const char* const kTitoliTestate[Colonne_Testate] = {"N.ro",    "Descrizione della Variazione",
                                                     "N.Pro.",  "Data Prop.",
                                                     "N.Appr.", "Data Appr.",
                                                     "Tp",      "Libero 1",
                                                     "Libero 2"};

QString titoloRiga(int codice, int sezione) {
  switch (codice) {
    case 0: return QStringLiteral("AgVoSot");
    case 1: return QStringLiteral("Importo");
    case 2: return QStringLiteral("Descrizione Della Variazione");
    case 3: return sezione == 0 ? QStringLiteral("Libero1") : QStringLiteral("Pr/Att");
    default: return QStringLiteral("Libero");
  }
}

// Pads first and cuts afterwards, so the result has exactly larghezza characters: "N.ro" at 6
// gains two blanks and "Importo" at 4 becomes "Impo". A negative width counts as 0 and gives an
// empty text.
QString testoInLarghezza(const QString& testo, int larghezza) {
  return (testo + QString(std::max(larghezza, 0), QLatin1Char(' '))).left(std::max(larghezza, 0));
}

// The number of a code pair of a column list; error 9 outside 0 to `ultimo`.
int codiceColonna(const QString& codici, qsizetype p, int ultimo) {
  bool ok = false;
  const int codice = codici.mid(p, 2).toInt(&ok);
  if (!ok || codice < 0 || codice > ultimo) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  return codice;
}

// Pads with zeros on the left and keeps the last `quante` digits: 7 in two digits is "07", and a
// Null gives "00".
QString cifreCodice(const QVariant& valore, int quante) {
  const QString testo = QString::number(valore.isNull() ? 0 : valore.toLongLong());
  return testo.rightJustified(quante, QLatin1Char('0')).right(quante);
}

// The account of a row: the aggregate in two digits, the item in two when it is not 0, the sub-item
// in three when it is not 0 ("01", "0102", "0102003").
QString codiceConto(const QVariant& aggr, const QVariant& voce, const QVariant& svoce) {
  QString testo = aggr.isNull() ? QStringLiteral("0")
                                : (QStringLiteral("0") + QString::number(aggr.toLongLong())).right(2);
  if (!voce.isNull() && voce.toLongLong() != 0)
    testo += (QStringLiteral("0") + QString::number(voce.toLongLong())).right(2);
  if (!svoce.isNull() && svoce.toLongLong() != 0)
    testo += (QStringLiteral("00") + QString::number(svoce.toLongLong())).right(3);
  return testo;
}

// The columns of the two row tables, by their table's short name ("varp" or "vars").
struct Colonne_Riga {
  // Stands between the type mark and the field name: with "varp", colonna("fi", "aggr") gives
  // "fi_varp_aggr".
  QString prefisso;
  QString colonna(const char* tipo, const char* nome) const {
    return QString::fromLatin1(tipo) + QLatin1Char('_') + prefisso + QLatin1Char('_') +
           QString::fromLatin1(nome);
  }
};

const Colonne_Riga kColonneProgramma{QStringLiteral("varp")};
const Colonne_Riga kProgetti{QStringLiteral("vars")};

// The row filter both row tables share: project, account, Tp boxes, amount and level.
bool passaRiga(QVBISTMA& f, const platform::db::Recordset& det, const Colonne_Riga& c, int livello) {
  const QVariant aggr = det.value(c.colonna("fi", "aggr"));
  const QVariant voce = det.value(c.colonna("fi", "voce"));
  const QVariant svoce = det.value(c.colonna("fi", "svoce"));
  // A comparison with a Null column is undecided and excludes nothing.
  const auto diverso = [](const QVariant& v, long long n) { return !v.isNull() && v.toLongLong() != n; };
  // Not the opposite of diverso: both are false on a Null. That is why the level tests below use
  // !diverso or !uguale, which let a Null through.
  const auto uguale = [](const QVariant& v, long long n) { return !v.isNull() && v.toLongLong() == n; };

  const QString progetto = f.Progetto_Sel.text();
  if (!progetto.isEmpty()) {
    // The code is what precedes the blank before the first dash. From "P 12 - Gite" the dash is at
    // 5, so the code is "P 12": letter "P", and number 12 from position 2 on. Without a dash the
    // code is empty, and a row with a letter fails the comparison.
    const QString codice = progetto.left(std::max<qsizetype>(progetto.indexOf(QLatin1Char('-')) - 1, 0));
    const QVariant lettera = det.value(c.colonna("fs", "aggr_id"));
    if (!lettera.isNull() && lettera.toString() != codice.left(1)) return false;
    if (diverso(det.value(c.colonna("fi", "prg_id")), std::llround(shell::Valore_Iniziale(codice.mid(2)))))
      return false;
  }
  long long sottovoceScelta = 0;
  const QString conto = f.Aggregato_Sel.text();
  if (!conto.isEmpty()) {
    // Fixed positions: "01 02 003 - Carta" gives the code "01 02 003", read as aggregate 1, item 2
    // and sub-item 3.
    const QString codice = conto.left(std::max<qsizetype>(conto.indexOf(QLatin1Char('-')) - 1, 0));
    if (diverso(aggr, std::llround(shell::Valore_Iniziale(codice.mid(0, 2))))) return false;
    // The item is compared even when it is 0, so choosing "01 00 000" drops the rows of item 2.
    // Only the sub-item treats 0 as no restriction.
    if (diverso(voce, std::llround(shell::Valore_Iniziale(codice.mid(3, 2))))) return false;
    sottovoceScelta = std::llround(shell::Valore_Iniziale(codice.mid(6, 3)));
    if (sottovoceScelta != 0 && diverso(svoce, sottovoceScelta)) return false;
  }
  const QVariant valori[] = {aggr, voce, svoce};
  for (int i = 0; i < 3; ++i) {
    // These boxes narrow the rows further, on top of the account chosen in the list; a box whose
    // value is not above 0 restricts nothing.
    const double filtro = shell::Valore_Iniziale(f.Tp(i).text());
    if (filtro > 0 && diverso(valori[i], std::llround(filtro))) return false;
  }
  const QVariant importo = det.value(c.colonna("fdc", "imp"));
  // A row with amount 0 is left out, but one with a Null amount stays.
  if (!importo.isNull() && importo.toDouble() == 0) return false;
  // A sub-item chosen in the account list is a level of its own.
  if (sottovoceScelta != 0) return true;
  // Level 1 takes aggregate rows, level 2 item rows, level 3 sub-item rows. So 01/00/000 passes
  // only level 1, 01/02/000 only level 2 and 01/02/003 only level 3. Another level number takes
  // them all.
  switch (livello) {
    case 1: return !diverso(voce, 0);
    case 2: return !(diverso(svoce, 0) || (uguale(voce, 0) && uguale(svoce, 0)));
    case 3: return !(uguale(svoce, 0) || uguale(voce, 0));
    default: return true;
  }
}

void errore(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e) {
  shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
}

// Recognises the one error the filters and the detail read pass over without a message: there is
// no current record. Exceptions of other types give false and are therefore reported.
bool nessunRecord(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr && errore->numero() == platform::codici::NessunRecordCorrente;
}

}  // namespace

// The first index of Pos_Campi_Var and Lunghezze_Campi_Var: 0 for programme rows, 1 for project
// income, 2 for project expense. Outside run mode "U" tipo plays no part.
int QVBISTMA::Sezione_Variazioni(const QString& tipo) const {
  if (Test_E_U != Modo_Uscite) return 0;
  return tipo == Modo_Uscite ? 2 : 1;
}

// ---- The heading ------------------------------------------------------------------------------------

void QVBISTMA::PreparaIntestazione_Variazioni(const QString& tipo) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  output::Righe_Intestazione& r = Intestazione;
  r.fill(QString());
  // 0 stands for a column that is not printed, since recorded positions start at 1. A position
  // left from an earlier print would make RigaDiStampa_Da_Testata blank the wrong characters.
  Pos_Campi_Area_1.fill(0);
  Pos_Campi_Area_2.fill(0);
  for (auto& s : Pos_Campi_Var) s.fill(0);
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  r[8] = inizio;
  const auto& l3 = Arrays.Lunghezze.Lunghezze_Area_3;
  // Cuts the 27 widths into the three row groups, boxes 9 to 14, 15 to 20 and 21 to 26. The
  // headers need no copy, as their codes 0 to 8 are already indexes into the full array.
  for (std::size_t c = 0; c < 6; ++c) {
    Lunghezze_Campi_Var[0][c] = l3[Primo_Lc_Programma + c];
    Lunghezze_Campi_Var[1][c] = l3[Primo_Lc_Entrate + c];
    Lunghezze_Campi_Var[2][c] = l3[Primo_Lc_Uscite + c];
  }
  const auto colonna = [&](int larghezza, const QString& titolo) {
    // Taken before the column is appended, and counted from 1. With "|" as Br on a printer, a
    // first column of width 4 gets position 2; the rule line is then "|----|", so the next column
    // gets position 7. The three lines grow by the same length, which keeps rule, titles and
    // blanks aligned.
    const int posizione = int(r[5].size()) + 1;
    r[5] += QString(std::max(larghezza, 0), QLatin1Char('-')) + Br;
    r[6] += testoInLarghezza(titolo, larghezza) + Br;
    r[8] += QString(std::max(larghezza, 0), QLatin1Char(' ')) + Br;
    return posizione;
  };
  const QString& testate = Arrays.Campi_In_Stampa[Area_Testate];
  for (qsizetype p = 0; p + 1 < testate.size(); p += 2) {
    // Codes are followed in list order, so the columns stand in the order they were ticked. A bad
    // code throws out of this method, before any row is read.
    const int codice = codiceColonna(testate, p, Colonne_Testate - 1);
    Pos_Campi_Area_1[std::size_t(codice)] =
        colonna(l3[std::size_t(codice)], QString::fromUtf8(kTitoliTestate[codice]));
  }
  // Programme and project income share the list of Area_Entrate but not their widths, which is why
  // the widths go by sezione and the list by area.
  const int sezione = Sezione_Variazioni(tipo);
  const QString& righe = Arrays.Campi_In_Stampa[sezione == 2 ? Area_Uscite : Area_Entrate];
  for (qsizetype p = 0; p + 1 < righe.size(); p += 2) {
    const int codice = codiceColonna(righe, p, Colonne_Righe - 1);
    Pos_Campi_Var[std::size_t(sezione)][std::size_t(codice)] =
        colonna(Lunghezze_Campi_Var[std::size_t(sezione)][std::size_t(codice)], titoloRiga(codice, sezione));
  }
  // The width that stays when the method returns early, with no column chosen on a printer or with
  // output to a file. Those cases also get no school lines and no title.
  Larghezza = 132;
  if (r[5] == QLatin1String("|") || d.Tipo_Dispositivo == output::Dispositivo_File) return;

  Larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);

  QString scuola;
  // A chosen school is looked up for its own text; otherwise the heading shows the codes of the
  // school held in the global settings.
  if (!Scuola_Scelta().trimmed().isEmpty()) {
    Leggi_Id_Scuola_Istituto(*this, Scuola_Scelta(), scuola, 99);
  } else {
    const shell::Globali& g = shell::globali(ambiente_);
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  }
  output::Righe_Scuola(r, Larghezza, scuola);

  QString titolo = Test_E_U == Modo_Uscite ? QStringLiteral("Variazioni Progetti/Attività")
                                           : QStringLiteral("Variazioni Programma Annuale");
  titolo += QStringLiteral(" Anno: ") + Anno_Sel.text();
  titolo +=
      Test_E_U == Modo_Uscite && tipo == Modo_Uscite ? QStringLiteral(" Uscite") : QStringLiteral(" Entrate");
  if (!DtIn().isEmpty()) titolo += QStringLiteral(" Dal: ") + DtIn();
  if (!DtFi().isEmpty()) titolo += QStringLiteral(" Al: ") + DtFi();
  if (!Progetto_Sel.text().isEmpty()) titolo += QStringLiteral(" Progetto/Attività:") + Progetto_Sel.text();
  if (!Aggregato_Sel.text().isEmpty()) titolo += QStringLiteral(" Aggr/Voce/Sott.:") + Aggregato_Sel.text();
  if (!Filtro_Su_Descr.text().isEmpty())
    titolo += QStringLiteral(" con ricorrenza della parola <") + Filtro_Su_Descr.text() +
              QStringLiteral("> sulla descrizione");
  r[4] = titolo;
}

// ---- The record loop --------------------------------------------------------------------------------

void QVBISTMA::Esamina_Rec_Var_Bil(const QString& tipo) {
  const QString nomeSub = QStringLiteral("Esamina_Rec_Var_Bil");
  // State of the previous run is cleared before anything can return. RigaPre matters most: left
  // filled, it could make the first line pass for a repetition and lose its header columns.
  PrRiga = 0;
  Cr = 0;
  RigaPre.clear();
  Totali.fill(0);
  Ord_Righe.clear();
  Testi_Ordinati.svuota();
  Lato_Variazioni = tipo;
  const QString conto = Aggregato_Sel.text();
  // With a sub-item chosen, the rows that pass share one account, Null columns aside, so sorting
  // by account is switched off. "01 02 003" has "003" at position 6 and turns it off, while "01 02
  // 000" leaves the box as it is.
  if (!conto.isEmpty() && conto.left(9).mid(6, 3) != QLatin1String("000")) Ordina.setValue(0);
  const bool progetti = Test_E_U == Modo_Uscite;

  try {
    // The year typed, every school: the filter chooses. Number first, then the rest of the key, so
    // that equal numbers of several schools always come in the same order.
    Gen = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_var WHERE fs_var_anno = ? ORDER BY fi_var_num, fs_var_sc, "
                       "fs_var_anno, fi_var_prgcnt"),
        {Anno_Sel.text()});
  } catch (const std::exception& e) {
    // Without headers there is nothing to print, so the run ends here, before totals and page end.
    errore(ambiente_, nomeSub, e);
    return;
  }
  bool fermo = false;
  for (; !Gen.eof() && !fermo; Gen.moveNext()) {
    host().doEvents();
    int salta = 0;
    Filtra_Testate_Variazioni(salta);
    if (salta == 1) continue;
    Leggi_Dettaglio_Variazioni(salta, tipo);
    if (salta == 1) continue;
    for (; !Det.eof(); Det.moveNext()) {
      // Each filter sets salta on entry, so the value left by the row before has no effect.
      if (progetti)
        Filtra_Dett_Var_Spese(salta, tipo);
      else
        Filtra_Dett_Var_Entrate(salta);
      if (salta == 1) continue;
      // Asked for each row that passed the filters, not once per variation. No leaves the
      // remaining rows of this variation and goes on with the next; Cancel also sets fermo, which
      // ends the outer loop. Lines already handed over stay, and the totals below can still follow
      // them.
      if (Pilota.value() == 1) {
        const int risposta =
            host().messageBox(QStringLiteral("Vuoi stampare la variazionione n.") +
                                  shell::Str(Gen.value(QStringLiteral("fi_var_num")).toLongLong()) +
                                  QStringLiteral(" con oggetto:") + Gen.text(QStringLiteral("fs_var_desc")) +
                                  QStringLiteral(" ?"),
                              platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
        if (risposta == platform::mb::No) break;
        if (risposta == platform::mb::Cancel) {
          fermo = true;
          break;
        }
      }
      ++PrRiga;
      QString riga = Inizio_Riga();
      double importo = 0;
      // The header columns must come first, because the heading puts them before the row columns
      // and the recorded positions count on it.
      if (!Arrays.Campi_In_Stampa[Area_Testate].isEmpty()) RigaDiStampa_Da_Testata(riga);
      importo = progetti ? Riga_Di_Stampa_Da_Var_Progetto(tipo, riga) : Riga_Di_Stampa_Da_Var_Programma(riga);
      QString chiave;
      // A failure here is reported and leaves the key empty; the row is still passed on.
      try {
        chiave = Chiave_Conto_Variazione();
      } catch (const std::exception& e) {
        errore(ambiente_, nomeSub, e);
      }
      try {
        // The line carries a single amount, so the other three places are filled with 0.
        Emetti_Riga(riga, {importo, 0, 0, 0}, chiave);
        // Separators belong to unsorted output only: with sorting on, Stampa_da_Ordinamento runs
        // after the whole loop, and a rule sent here would come ahead of its lines.
        if (Ordina.value() == 0 && Riga_Sep.value() == 1) {
          Output_Riga(Intestazione[5]);
          --Cr;
        }
      } catch (const std::exception& e) {
        errore(ambiente_, nomeSub, e);
      }
    }
    Det.close();
  }
  Gen.close();
  // When no row was kept, neither totals nor page end are printed.
  if (PrRiga == 0) return;
  try {
    if (Ordina.value() == 1) Stampa_da_Ordinamento();
  } catch (const std::exception& e) {
    errore(ambiente_, QStringLiteral("Stampa_Da_Ordinamento"), e);
  }
  if (dstampa(2).value()) return;
  // Totals and page end have a try block each, so a failure in the totals does not keep the page
  // from being closed.
  try {
    Stampa_Totali();
  } catch (const std::exception& e) {
    errore(ambiente_, nomeSub, e);
  }
  try {
    Stampa_Fine_Pagina();
  } catch (const std::exception& e) {
    errore(ambiente_, nomeSub, e);
  }
}

void QVBISTMA::Filtra_Testate_Variazioni(int& salta) {
  // Skipping is the starting answer and is lifted only at the end, so an early return or an
  // exception leaves the header out.
  salta = 1;
  try {
    const QVariant anno = Gen.value(QStringLiteral("fs_var_anno"));
    if (!anno.isNull() && anno.toString() != Anno_Sel.text()) return;
    const QString scuola = Scuola_Sel.text();
    const QVariant sc = Gen.value(QStringLiteral("fs_var_sc"));
    // Only the first four characters of the school box are compared. An empty box or a Null column
    // excludes nothing.
    if (!scuola.isEmpty() && !sc.isNull() && sc.toString() != scuola.left(4)) return;
    if (!DtIn().isEmpty() || !DtFi().isEmpty()) {
      const QString tipo = Gen.text(QStringLiteral("fs_var_tp"));
      // The type decides which date the range is applied to: "E" and "F" use fd_var_prv, other
      // types fd_var_pro.
      const QString colonna = tipo == QLatin1String("E") || tipo == QLatin1String("F")
                                  ? QStringLiteral("fd_var_prv")
                                  : QStringLiteral("fd_var_pro");
      QString data;
      try {
        data = Gen.text(colonna);
      } catch (const std::exception&) {
        data.clear();
      }
      // A variation without a date, or whose date cannot be read, passes the range.
      if (!data.isEmpty()) {
        // The date is turned round because the limits are compared as text: that follows the
        // calendar only if both sides have the same layout, with the year first. Both limits are
        // included in the range.
        const QString giorno = shell::RovesciaData(data);
        if (!DtIn().isEmpty() && giorno < DtIn()) return;
        if (!DtFi().isEmpty() && giorno > DtFi()) return;
      }
    }
    // The word is looked for in the description whether or not its column is printed.
    const QString parola = Filtro_Su_Descr.text();
    const QVariant descrizione = Gen.value(QStringLiteral("fs_var_desc"));
    if (!parola.isEmpty() && !descrizione.isNull() &&
        !descrizione.toString().toUpper().contains(parola.toUpper()))
      return;
    salta = 0;
  } catch (const std::exception& e) {
    if (!nessunRecord(e)) errore(ambiente_, QStringLiteral("Filtra_Testate_Variazioni"), e);
  }
}

void QVBISTMA::Leggi_Dettaglio_Variazioni(int& salta, const QString& tipo) {
  salta = 0;
  // Starting from an empty Recordset keeps the rows of the previous header out of Det if the query
  // fails.
  Det = platform::db::Recordset();
  try {
    const QVariantList chiave = {
        Gen.value(QStringLiteral("fs_var_sc")), Gen.value(QStringLiteral("fs_var_anno")),
        Gen.value(QStringLiteral("fi_var_num")), Gen.value(QStringLiteral("fi_var_prgcnt"))};
    // Project rows carry their side in fs_vars_eu, so tipo joins the four key values as a fifth
    // parameter. Programme rows are selected by the header key alone. Values must stay in the
    // order of the question marks.
    if (Test_E_U == Modo_Uscite) {
      QVariantList valori = chiave;
      valori << tipo;
      Det = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_cnt_vars WHERE fs_vars_sc = ? AND fs_vars_anno = ? AND fi_vars_num = ? "
              "AND fi_vars_prgcnt = ? AND fs_vars_eu = ? ORDER BY fi_vars_aggr, fi_vars_voce, "
              "fi_vars_svoce, fs_vars_aggr_id, fi_vars_prg_id"),
          valori);
    } else {
      Det = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_cnt_varp WHERE fs_varp_sc = ? AND fs_varp_anno = ? AND fi_varp_num = ? "
              "AND fi_varp_prgcnt = ? ORDER BY fi_varp_aggr, fi_varp_voce, fi_varp_svoce, "
              "fs_varp_aggr_id, fi_varp_prg_id"),
          chiave);
    }
    // A header without rows is skipped and its Recordset closed here, because the caller goes on
    // to the next header without reaching its own close.
    if (Det.eof()) {
      salta = 1;
      Det.close();
    }
  } catch (const std::exception& e) {
    salta = 1;
    if (!nessunRecord(e)) errore(ambiente_, QStringLiteral("Leggi_Dettaglio_Variazioni"), e);
  }
}

// ---- Row filters ------------------------------------------------------------------------------------

void QVBISTMA::Filtra_Dett_Var_Spese(int& salta, const QString& tipo) {
  salta = 1;
  try {
    // Expense rows take their level from box 3 and project income from box 2, the same box
    // programme rows use.
    const int livello =
        int(std::llround(shell::Valore_Iniziale(Vis_Sel(tipo == Modo_Uscite ? 3 : 2).text())));
    if (passaRiga(*this, Det, kProgetti, livello)) salta = 0;
  } catch (const std::exception& e) {
    if (!nessunRecord(e)) errore(ambiente_, QStringLiteral("Filtra_Dett_Var_Spese"), e);
  }
}

void QVBISTMA::Filtra_Dett_Var_Entrate(int& salta) {
  salta = 1;
  try {
    const int livello = int(std::llround(shell::Valore_Iniziale(Vis_Sel(2).text())));
    if (passaRiga(*this, Det, kColonneProgramma, livello)) salta = 0;
  } catch (const std::exception& e) {
    if (!nessunRecord(e)) errore(ambiente_, QStringLiteral("Filtra_Dett_Var_Entrate"), e);
  }
}

// ---- Line builders ----------------------------------------------------------------------------------

void QVBISTMA::RigaDiStampa_Da_Testata(QString& riga) {
  const QString nomeSub = QStringLiteral("RigaDiStampa_da_Testata");
  const QString& codici = Arrays.Campi_In_Stampa[Area_Testate];
  const auto& larghezze = Arrays.Lunghezze.Lunghezze_Area_3;
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    try {
      // The proposal and approval numbers show "0" for a Null.
      const auto numero = [this](const char* colonna) {
        const QVariant v = Gen.value(QString::fromLatin1(colonna));
        return v.isNull() ? QStringLiteral("0") : Gen.text(QString::fromLatin1(colonna));
      };
      switch (codice) {
        case 0:
          valore = Gen.text(QStringLiteral("fi_var_num"));
          tipo = Tipo::Testo_Destra;
          break;
        case 1: valore = Gen.text(QStringLiteral("fs_var_desc")); break;
        case 2:
          valore = numero("fi_var_pro");
          tipo = Tipo::Testo_Destra;
          break;
        case 3: valore = Gen.text(QStringLiteral("fd_var_pro")); break;
        case 4:
          valore = numero("fi_var_appr_num");
          tipo = Tipo::Testo_Destra;
          break;
        case 5: valore = Gen.text(QStringLiteral("fd_var_del")); break;
        case 6: valore = Gen.text(QStringLiteral("fs_var_tp")); break;
        // Codes 7 and 8 read no column; they print as blanks at their width.
        default: break;
      }
    } catch (const std::exception& e) {
      // A column that fails is emptied but still appended at its width, so the columns after it
      // keep their place.
      valore.clear();
      Errore_Campo(codice, nomeSub, e);
    }
    const int larghezza = codice >= 0 && codice < Colonne_Testate ? larghezze[std::size_t(codice)] : 0;
    riga += output::FormattaStringa(ambiente_, valore, tipo, larghezza) + Br;
  }

  // The header stands on the first line of a variation only: a later line of the same variation
  // (school, year, number and progressive) shows blanks there, unless the output is sorted.
  QString variazione;
  try {
    variazione =
        QStringList{Gen.text(QStringLiteral("fs_var_sc")), Gen.text(QStringLiteral("fs_var_anno")),
                    Gen.text(QStringLiteral("fi_var_num")), Gen.text(QStringLiteral("fi_var_prgcnt"))}
            .join(QLatin1Char('|'));
  } catch (const std::exception& e) {
    Errore_Campo(0, nomeSub, e);
  }
  const bool ripetuta = Ordina.value() == 0 && !RigaPre.isEmpty() && variazione == RigaPre;
  // Updated on each call, also when the header is shown, so the next line is compared with this
  // one. If the key could not be read it becomes empty, and the next line shows its header.
  RigaPre = variazione;
  if (!ripetuta) return;
  for (int codice = 0; codice < Colonne_Testate; ++codice) {
    // Positions count from 1 and string indexes from 0: position 2 with width 4 blanks indexes 1
    // to 4. As many blanks go in as characters come out, so the separators and the row columns
    // added later do not move.
    const int posizione = Pos_Campi_Area_1[std::size_t(codice)];
    const int larghezza = larghezze[std::size_t(codice)];
    if (posizione >= 1 && larghezza > 0 && posizione - 1 < riga.size())
      riga.replace(posizione - 1, larghezza, QString(larghezza, QLatin1Char(' ')));
  }
}

namespace {

// The row columns of list `codici` at the widths of `larghezze`; gives the amount when the amount
// column is printed.
double colonneRiga(QVBISTMA& f, QString& riga, const QString& codici, const std::array<int, 6>& larghezze,
                   const Colonne_Riga& c, const QString& nomeSub) {
  // Stays 0 when code 1 is not in the list or the amount is Null, so such a line brings nothing to
  // the totals.
  double importo = 0;
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    try {
      switch (codice) {
        case 0:
          valore = codiceConto(f.Det.value(c.colonna("fi", "aggr")), f.Det.value(c.colonna("fi", "voce")),
                               f.Det.value(c.colonna("fi", "svoce")));
          break;
        case 1: {
          const QVariant v = f.Det.value(c.colonna("fdc", "imp"));
          tipo = Tipo::Numero;
          if (!v.isNull()) {
            // Rounded before it is both printed and returned, so the amount handed on is the one
            // shown.
            importo = shell::Arrotonda_Due_Decimali(v.toDouble());
            valore = QString::number(importo, 'f', 2);
          }
          break;
        }
        case 2: valore = f.Det.text(c.colonna("fs", "note")); break;
        case 3: {
          // Letter and number are joined without a space, "P" and 12 giving "P12"; a Null number
          // leaves the letter alone.
          valore = f.Det.text(c.colonna("fs", "aggr_id"));
          const QVariant numero = f.Det.value(c.colonna("fi", "prg_id"));
          if (!numero.isNull()) valore += QString::number(numero.toLongLong());
          break;
        }
        default: break;
      }
    } catch (const std::exception& e) {
      valore.clear();
      f.Errore_Campo(codice, nomeSub, e);
    }
    const int larghezza = codice >= 0 && codice < Colonne_Righe ? larghezze[std::size_t(codice)] : 0;
    riga += output::FormattaStringa(f.ambiente(), valore, tipo, larghezza) + f.Br;
  }
  return importo;
}

}  // namespace

double QVBISTMA::Riga_Di_Stampa_Da_Var_Programma(QString& riga) {
  return colonneRiga(*this, riga, Arrays.Campi_In_Stampa[Area_Entrate], Lunghezze_Campi_Var[0],
                     kColonneProgramma, QStringLiteral("Riga_Di_Stampa_Da_Var_Programma"));
}

double QVBISTMA::Riga_Di_Stampa_Da_Var_Progetto(const QString& sez, QString& riga) {
  const bool uscite = sez == Modo_Uscite;
  // The side picks list and widths together. They have to match the section used for the heading,
  // or cells and titles would no longer line up.
  return colonneRiga(*this, riga, Arrays.Campi_In_Stampa[uscite ? Area_Uscite : Area_Entrate],
                     Lunghezze_Campi_Var[uscite ? 2 : 1], kProgetti,
                     QStringLiteral("Riga_Di_Stampa_Da_Var_Progetto"));
}

// Builds a key of seven digits, two for the aggregate, two for the item and three for the
// sub-item: 1, 2 and 3 give "0102003". The fixed length makes text order agree with account order.
// Null parts count as 0.
QString QVBISTMA::Chiave_Conto_Variazione() const {
  const Colonne_Riga& c = Test_E_U == Modo_Uscite ? kProgetti : kColonneProgramma;
  return cifreCodice(Det.value(c.colonna("fi", "aggr")), 2) +
         cifreCodice(Det.value(c.colonna("fi", "voce")), 2) +
         cifreCodice(Det.value(c.colonna("fi", "svoce")), 3);
}

// ---- Totals -----------------------------------------------------------------------------------------

void QVBISTMA::Totali_Da_Variazioni(QString& riga, int inc, QString conto, const QString& tipo) {
  const QString nomeSub = QStringLiteral("Totali_da_Variazioni");
  // An account without a sub-item is shown by its first four digits: "0102000" becomes "0102",
  // while "0102003" stays whole.
  if (shell::Valore_Iniziale(conto.right(3)) == 0) conto = conto.left(4);
  const QString& testate = Arrays.Campi_In_Stampa[Area_Testate];
  for (qsizetype p = 0; p + 1 < testate.size(); p += 2) {
    const int codice = testate.mid(p, 2).toInt();
    QString valore;
    try {
      // The label goes into the description column, so a total has none when that column is not
      // printed. inc 0 means the grand total; other values mean the total of account conto.
      if (codice == 1) {
        if (inc == 0) {
          valore = QStringLiteral("TOTALE GENERALE");
        } else {
          QString descrizione;
          QString lato = tipo;
          Leggi_Id_Conto(*this, int(shell::Valore_Iniziale(conto.mid(0, 2))),
                         int(shell::Valore_Iniziale(conto.mid(2, 2))),
                         int(shell::Valore_Iniziale(conto.mid(4, 3))), lato, descrizione);
          valore = QStringLiteral("TOTALE CONTO ") + conto + QStringLiteral("-") + descrizione;
        }
      }
      const int larghezza = codice >= 0 && codice < Colonne_Testate
                                ? Arrays.Lunghezze.Lunghezze_Area_3[std::size_t(codice)]
                                : 0;
      riga += output::FormattaStringa(ambiente_, valore, Tipo::Testo_Sinistra, larghezza) + Br;
    } catch (const std::exception& e) {
      Errore_Campo(codice, nomeSub, e);
    }
  }
  // The total line repeats the columns of the rows, blanks included, so that its figure falls
  // under the amounts.
  const int sezione = Sezione_Variazioni(tipo);
  const QString& righe = Arrays.Campi_In_Stampa[sezione == 2 ? Area_Uscite : Area_Entrate];
  for (qsizetype p = 0; p + 1 < righe.size(); p += 2) {
    const int codice = righe.mid(p, 2).toInt();
    try {
      const int larghezza = codice >= 0 && codice < Colonne_Righe
                                ? Lunghezze_Campi_Var[std::size_t(sezione)][std::size_t(codice)]
                                : 0;
      // Only the amount column shows Totali[inc]; if it is not among the chosen columns, the line
      // carries no figure.
      if (codice == 1)
        riga += output::FormattaStringa(ambiente_, QString::number(Totali[std::size_t(inc)], 'f', 2),
                                        Tipo::Numero, larghezza) +
                Br;
      else
        riga += output::FormattaStringa(ambiente_, QString(), Tipo::Testo_Sinistra, larghezza) + Br;
    } catch (const std::exception& e) {
      Errore_Campo(codice, nomeSub, e);
    }
  }
}

}  // namespace prints::budget
