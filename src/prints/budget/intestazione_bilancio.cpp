/*
 * Builds the heading of the budget control print from the choices held by the window.
 * PreparaIntestazione clears the lines, lets aggiungiArea append the columns of area 1 and then of
 * area 2, and on devices other than the file adds the school lines and a title describing the
 * filters. Rule, titles and blank row grow together, one separator after each column, so they stay
 * aligned. The title tables also decide the column kinds, and the small database reads turn filter
 * codes into descriptions.
 */
#include "prints/budget/intestazione_bilancio.h"

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/qvbistma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <span>

namespace prints::budget {

namespace {

// The two titles of one column code: the run mode picks the member, the code picks the row.
struct Titoli {
  const char* uscite;
  const char* entrate;
};

// The row index is the column code, the same one that indexes the widths and positions, so rows
// can't be reordered alone. The wording matters too: a title beginning with "Libero" makes its
// column Non_Noto in Tipo_Colonna_Bilancio.
const Titoli kTitoli1[Colonne_Area] = {{"N.Im.", "N.Ac."},
                                       {"DT Impegno", "DT Accertamento"},
                                       {"Descrizione Impegno", "Descrizione Accertamento"},
                                       {"Creditore", "Debitore"},
                                       {"N.Provv.", "N.Provv."},
                                       {"Data Provv.", "Data Provv."},
                                       {"Org.Del.", "Org.Del."},
                                       {"Tot. Imp.", "Tot. Acc."},
                                       {"Anno C", "Anno C"},
                                       {"P", "P"},
                                       {"ST", "ST"},
                                       {"T", "T"},
                                       {"Pr", "Libero 1"},
                                       {"Tp/Co/Sot", "Ag/Vo/Sot"},
                                       {"Annotazione", "Libero 2"},
                                       {"Tot.Conto", "Libero 3"},
                                       {"Descrizione Creditore", "Descrizione Debitore"},
                                       {"Descrizione Progetto/Attività", "Libero 4"},
                                       {"Descrizione Conto/Sottoconto", "Descrizione Aggregato/Voce"},
                                       {"Libero 1", "Libero 5"},
                                       {"Libero 2", "Libero 6"},
                                       {"Libero 3", "Libero 7"},
                                       {"Libero 4", "Libero 8"},
                                       {"Libero 5", "Libero 9"}};

// Codes don't carry over from area 1: 11 is "T" there but "Pa C1 C2" here, and "Pr" moves from 12
// to 13 counting from one row later.
const Titoli kTitoli2[Colonne_Area] = {{"N.Man", "N.Rev"},
                                       {"DT Mandato", "DT Reversale"},
                                       {"Descrizione Mandato", "Descrizione Reversale"},
                                       {"Creditore", "Debitore"},
                                       {"N.Prov.", "N.Prov."},
                                       {"DT Provv.", "DT Provv."},
                                       {"Org.Del.", "Org.Del."},
                                       {"Tot.Pagat", "Tot.Incas"},
                                       {"Anno C", "Anno C"},
                                       {"P", "P"},
                                       {"ST", "ST"},
                                       {"Pa C1 C2", "Libero 1"},
                                       {"Pr", "Libero 2"},
                                       {"Tp/Co/Sot", "Ag/Vo/Sot"},
                                       {"Annotazione", "Libero 3"},
                                       {"Tot.Conto", "Libero 4"},
                                       {"Descrizione Creditore", "Descrizione Debitore"},
                                       {"Descrizione Progetto/Attività", "Libero 5"},
                                       {"Descrizione Conto/Sottoconto", "Descrizione Aggregato/Voce"},
                                       {"Mod.Pagamento", "Mod.Riscossione"},
                                       {"Nota su Pagamento", "Libero 6"},
                                       {"Abi Cab C/C", "Libero 7"},
                                       {"Fin", "Fin"},
                                       {"Is.Ca.", "Is.Ca."}};

// Pads first and cuts afterwards, so the result is exactly as wide as the column: "ST" in 5
// becomes "ST" and three blanks, "Descrizione Impegno" in 11 becomes "Descrizione". A negative
// width counts as 0.
QString adattato(const QString& testo, int larghezza) {
  return (testo + QString(std::max(larghezza, 0), QLatin1Char(' '))).left(std::max(larghezza, 0));
}

// Adds the columns of one area to the rule, the titles and the blank columns. A code outside 00 to
// 23 is error 9, as an index beyond the column tables.
void aggiungiArea(QVBISTMA& f, int area, const QString& codici, std::span<const int> larghezze,
                  std::array<int, Colonne_Area>& posizioni) {
  output::Righe_Intestazione& r = f.Intestazione;
  // Two characters per code, in print order: "000723" gives columns 0, 7 and 23. A single
  // character left at the end is ignored.
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    bool ok = false;
    const int codice = codici.mid(p, 2).toInt(&ok);
    if (!ok || codice < 0 || codice >= Colonne_Area)
      throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    const int w = larghezze[std::size_t(codice)];
    // Counted from 1, and taken before the rule grows; 0 therefore means the column isn't printed.
    // With a one-character separator opening the line, a first column 6 wide stands at 2 and the
    // next at 9.
    posizioni[std::size_t(codice)] = int(r[5].size()) + 1;
    r[5] += QString(w, QLatin1Char('-')) + f.Br;
    r[6] += adattato(Titolo_Colonna(area, codice, f.Test_E_U), w) + f.Br;
    // One entry per printed column, in print order across both areas, not indexed by code.
    f.Tipi_Colonne.append(Tipo_Colonna_Bilancio(area, codice, f.Test_E_U));
    r[8] += QString(w, QLatin1Char(' ')) + f.Br;
  }
}

QString tipoCreditore(const QVBISTMA& f) {
  return f.Test_E_U == Modo_Entrate ? QStringLiteral("D") : QStringLiteral("C");
}

}  // namespace

output::Tipo_Colonna Tipo_Colonna_Bilancio(int area, int codice, const QString& modo) {
  using output::Tipo_Colonna;
  // Must come before the switch: code 15 is a total among the expenses but a free column among the
  // revenues, where it would otherwise be typed as a number.
  if (Titolo_Colonna(area, codice, modo).startsWith(QLatin1String("Libero"))) return Tipo_Colonna::Non_Noto;
  switch (codice) {
    case 0:
    case 4:
    case 8: return Tipo_Colonna::Non_Noto;
    case 1:
    case 5: return Tipo_Colonna::Data;
    case 7: return Tipo_Colonna::Numero;
    case 15: return Tipo_Colonna::Numero;  // the account's total in both areas
    default: return Tipo_Colonna::Testo;
  }
}

QString Titolo_Colonna(int area, int codice, const QString& modo) {
  // An unknown code yields an empty title rather than an error; Tipo_Colonna_Bilancio then gives
  // Testo for it, unless the switch names the code.
  if (codice < 0 || codice >= Colonne_Area) return QString();
  const Titoli& t = area == 1 ? kTitoli1[codice] : kTitoli2[codice];
  return QString::fromUtf8(modo == Modo_Entrate ? t.entrate : t.uscite);
}

void Leggi_Id_Mod_Pag(QVBISTMA& f, const QString& codice, const QString& tipo, QString& Descr) {
  Descr.clear();
  try {
    // The code is matched with zeros in front up to four characters, so "7" looks for "0007"; a
    // longer one stays as it is.
    platform::db::Recordset rs = f.ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_fin_pag WHERE fs_pag_Cod = ? AND fs_pag_pagris = ? AND fs_pag_sc = ?"),
        {codice.rightJustified(4, QLatin1Char('0')), tipo, f.Scuola_Scelta()});
    if (!rs.eof()) Descr = rs.text(QStringLiteral("fs_pag_desc"));
  } catch (const std::exception& e) {
    // A failed read is shown and goes no further: the description stays empty and the heading is
    // still completed.
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Mod_Pag"), e);
  }
}

void Leggi_Id_Tipo_Fin(QVBISTMA& f, const QString& codice, QString& Descr) {
  Descr.clear();
  try {
    platform::db::Recordset rs = f.ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_tpfin WHERE fs_tpfin_id = ?"), {codice});
    if (!rs.eof()) Descr = rs.text(QStringLiteral("fs_tpfin_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Tipo_Fin"), e);
  }
}

void PreparaIntestazione(QVBISTMA& f) {
  platform::Ambiente& ambiente = f.ambiente();
  output::Stato_Dispositivo& d = output::dispositivo(ambiente);
  output::Righe_Intestazione& r = f.Intestazione;
  // Lines, positions and column kinds are all emptied first, since aggiungiArea only appends and
  // sets the positions of chosen columns; leftovers of an earlier run would otherwise remain.
  r.fill(QString());
  f.Pos_Campi_Area_1.fill(0);
  f.Pos_Campi_Area_2.fill(0);
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  r[8] = inizio;
  f.Tipi_Colonne.clear();
  f.Larghezza = 132;
  aggiungiArea(f, 1, f.Arrays.Campi_In_Stampa[0], f.Arrays.Lunghezze.Lunghezze_Area_1, f.Pos_Campi_Area_1);
  aggiungiArea(f, 2, f.Arrays.Campi_In_Stampa[1], f.Arrays.Lunghezze.Lunghezze_Area_2, f.Pos_Campi_Area_2);
  // Leaves with width 132 and without school or title lines when a lone "|" shows that no column
  // was added, or when the output is a file, which still gets its columns and their kinds.
  if (r[5] == QLatin1String("|") || d.Tipo_Dispositivo == output::Dispositivo_File) return;

  // Needs the finished column lines, and comes before the school lines, which are laid out on the
  // resulting width.
  f.Larghezza = output::Imposta_Larghezza_Colonne(ambiente, r, f.Br);

  QString scuola;
  if (!f.Scuola_Scelta().trimmed().isEmpty()) {
    Leggi_Id_Scuola_Istituto(f, f.Scuola_Scelta(), scuola, 99);
  } else {
    const shell::Globali& g = shell::globali(ambiente);
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  }
  output::Righe_Scuola(r, f.Larghezza, scuola);

  QString titolo = f.Test_E_U == Modo_Entrate ? QStringLiteral("Stampa Accertamenti/Riscossioni.")
                                              : QStringLiteral("Stampa Impegni/Pagamenti.");
  titolo += QStringLiteral(" Anno: ") + f.Anno_Sel.text();
  if (f.C_R(0).value())
    titolo += QStringLiteral(" Competenza");
  else if (f.C_R(1).value())
    titolo += QStringLiteral(" Residui");
  else
    titolo += QStringLiteral(" Comp.&Res.");
  if (!f.DtIn().isEmpty()) titolo += QStringLiteral(" Dal: ") + f.DtIn();
  if (!f.DtFi().isEmpty()) titolo += QStringLiteral(" Al: ") + f.DtFi();
  if (f.Progetto_Sel.visible() && !f.Progetto_Sel.text().isEmpty())
    titolo += QStringLiteral(" Progetto/Attività:") + f.Progetto_Sel.text();
  if (!f.Aggregato_Sel.text().isEmpty())
    titolo += QStringLiteral(" Aggr/Voce/Sott.:") + f.Aggregato_Sel.text();
  const QString filtro = f.Filtro_Su_Descr.text();
  if (!filtro.isEmpty()) {
    QString descrizione;
    switch (f.Filtro_su.listIndex()) {
      case 0:
        titolo +=
            QStringLiteral(" con ricorrenza della parola <") + filtro + QStringLiteral("> sulla descrizione");
        break;
      case 1:
        // Tries the code padded to six with zeros, then with blanks: "123" is sought as "000123"
        // and, if that gives no description, as "123" after three blanks.
        Leggi_Id_Creditore(f, filtro.rightJustified(6, QLatin1Char('0')), tipoCreditore(f), descrizione, 0);
        if (descrizione.isEmpty())
          Leggi_Id_Creditore(f, filtro.rightJustified(6, QLatin1Char(' ')), tipoCreditore(f), descrizione, 0);
        titolo += QStringLiteral(" - Debitore/Creditore = <") + filtro + QStringLiteral("> ") + descrizione;
        break;
      case 2:
        Leggi_Id_Mod_Pag(f, filtro, tipoCreditore(f), descrizione);
        titolo +=
            QStringLiteral(" - Codice Pagam./Riscoss.= <") + filtro + QStringLiteral("> ") + descrizione;
        break;
      case 3:
        // "NN", in either case, stands for a missing financing type and is described without a
        // read.
        if (filtro.toUpper() == QLatin1String("NN"))
          descrizione = QStringLiteral("Null");
        else
          Leggi_Id_Tipo_Fin(f, filtro, descrizione);
        titolo += QStringLiteral(" - Finanziato Da = <") + filtro + QStringLiteral("> ") + descrizione;
        break;
      case 5: titolo += QStringLiteral(" - Nota = <") + filtro + QStringLiteral("> "); break;
      // Index 4, or no selection, leaves the title without a mention of the filter text.
      default: break;
    }
  }
  r[4] = titolo;
}

}  // namespace prints::budget
