/*
 * Prepares the heading rows of the attendance prints: row 4 holds the title with the selections in
 * words, rows 5 to 7 the table's rule and its two lines of column titles. Premessa_Intestazione
 * writes the title and hands the rows, their width and the school's text to output::Righe_Scuola.
 * It builds rows 5 to 7 itself for the monthly summary alone; for the other prints the matching
 * Prepara function has to run first, because the width is measured on row 5. Site and town texts
 * come from the database, and a failed read is reported without stopping the heading.
 */
#include "attendance/prints/intestazioni.h"

#include "attendance/prints/pagina.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace attendance::prints {

namespace {

// Longer titles are cut as well as shorter ones padded, so a column of 5 shows "Uscita" as "Uscit"
// and the borders stay in line.
QString colonna(const QString& titolo, int w) {
  return titolo.leftJustified(w, QLatin1Char(' '), true);
}

void intestazioneTimbrature(Stato_Stampa& s, int elemento, const Selezioni_Intestazione& sel) {
  const QString br = s.Br;
  QString r5 = br, r6 = br, r7 = br;
  // Two strings of two-digit numbers describe the table: campi lists the columns in print order,
  // larghezze holds the widths by column number, not by position.
  const QString& campi = s.Campi_Timbrature[size_t(elemento)];
  const QString& larghezze = s.Lunghezze_Timbrature[size_t(elemento)];
  const bool codice = !sel.Id_Op.isEmpty();
  // Reads pairs of digits; a single digit left at the end is ignored, and an empty list gives rows
  // with the border alone.
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int c = campi.mid(i, 2).toInt();
    // With campi "0103" and larghezze "103008", column 1 takes "10" and column 3 takes the
    // characters at offset 4, "08", so column 2's width is passed over.
    const int w = larghezze.mid(2 * (c - 1), 2).toInt();
    QString t1, t2;
    switch (c) {
      case 1:
        t1 = elemento == 0 ? QStringLiteral("  DATA") : QStringLiteral("COGNOME E NOME");
        t2 = elemento == 0 ? QString() : QStringLiteral("DEL DIPENDENTE");
        break;
      case 2:
        // When an operation code is selected the two time columns stand for leaving and coming
        // back instead of arriving and leaving. In the by-day layout Stampa_Tutto replaces the
        // first of these titles with asterisks, so that test must come after this one.
        t1 = codice ? QStringLiteral("Uscita") : QStringLiteral("Entrata");
        if (elemento == 1 && sel.Stampa_Tutto) t1 = QStringLiteral("*******");
        t2 = QStringLiteral("HH MM SS");
        break;
      case 3:
        t1 = codice ? QStringLiteral("Rientro") : QStringLiteral("Uscita");
        t2 = QStringLiteral("HH MM SS");
        break;
      case 4:
        t1 = QStringLiteral("Ore");
        t2 = QStringLiteral("HH MM");
        break;
      case 5:
        t1 = QStringLiteral("Caus.");
        t2 = QStringLiteral("Uscita");
        break;
      case 6:
        t1 = QStringLiteral("Descrizione");
        t2 = QStringLiteral("Uscita");
        break;
      case 7:
        t1 = QStringLiteral("Mod.");
        t2 = QStringLiteral("Orar");
        break;
      case 8:
        t1 = QStringLiteral("Descrizione Orario");
        t2 = QStringLiteral("Entrata");
        break;
      case 9:
        t1 = QStringLiteral("*");
        t2 = QStringLiteral(" ");
        break;
      // An unlisted column number still takes up its width, with blank titles, so the three rows
      // remain equally long.
      default: break;
    }
    r5 += QString(w, QLatin1Char('-')) + br;
    r6 += colonna(t1, w) + br;
    r7 += colonna(t2, w) + br;
  }
  s.Righe_Intestazione[5] = r5;
  s.Righe_Intestazione[6] = r6;
  s.Righe_Intestazione[7] = r7;
}

QString testoIntestazione(const QVariant& v) {
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace

// The three rows share one set of widths: 26, 4 and nine times 10, which with the borders makes
// 132 characters. A change to one column has to be made in all three rows, and row 5 also decides
// the width used for the school lines.
void Prepara_Intestazione_X_Riepilogo(Stato_Stampa& s) {
  s.Righe_Intestazione[5] = QStringLiteral(
      "|--------------------------|----|----------|----------|----------|----------|----------|----------|---"
      "-------|"
      "----------|----------|");
  s.Righe_Intestazione[6] = QStringLiteral(
      "|COGNOME E NOME DEL        |Id. |Numero    |CREDITI +-| PERMESSI |PERM.L.104| SERVIZIO "
      "|RIP.COMPEN|SOSTITUZ. |"
      "ASSEMBLEE |SCIOPERI  |");
  s.Righe_Intestazione[7] = QStringLiteral(
      "|DIPENDENTE                |Dip.|del Badge |gg  hh  mm|gg  hh  mm|gg  hh  mm|gg  hh  mm|gg  hh  mm|gg "
      " hh  mm|"
      "gg  hh  mm|gg  hh  mm|");
}

// The first two columns are one character wide, so the title of the first is read downwards, T
// over P. The literals are split for length alone and join into one row.
void Prepara_Intestazione_X_St_04(Stato_Stampa& s) {
  s.Righe_Intestazione[5] = QStringLiteral(
      "|-|-|--------------------|----------|--------|--------------------------------------------------------"
      "---------"
      "---------------|");
  s.Righe_Intestazione[6] = QStringLiteral(
      "|T|V|COGNOME E NOME DEL  |Giorno    |Ora     |DESCRIZIONE DELLA OPERAZIONE                            "
      "         "
      "               |");
  s.Righe_Intestazione[7] = QStringLiteral(
      "|P| |DIPENDENTE          |          |        |                                                        "
      "         "
      "               |");
}

// Layout 0 opens with the date, as the rows belong to one employee.
void Prepara_Intestazione_X_St_02(Stato_Stampa& s, const Selezioni_Intestazione& sel) {
  intestazioneTimbrature(s, 0, sel);
}

// Layout 1 opens with the employee's name, as the rows belong to one day.
void Prepara_Intestazione_X_St_03(Stato_Stampa& s, const Selezioni_Intestazione& sel) {
  intestazioneTimbrature(s, 1, sel);
}

// The parameter tipo picks the result: 1 the town's name, 2 its province, 3 its postal code, 4
// name and province together, as in "Roma (RM)". Another value leaves descrizione as it was, while
// an error empties it.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descrizione) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_comuni_desc, fs_comuni_pr, fs_comuni_cap FROM tb_usr_comuni WHERE fs_comuni_id = ?"),
        {id});
    // An unknown id is raised as an error, so it takes the same path as a failed query: emptied
    // text and a message.
    if (rs.eof()) throw platform::Errore(3021, QStringLiteral("Nessun record corrente."));
    const QString nome = rs.text(QStringLiteral("fs_comuni_desc"));
    const QString pr = rs.text(QStringLiteral("fs_comuni_pr"));
    if (tipo == 1) descrizione = nome;
    if (tipo == 2) descrizione = pr;
    if (tipo == 3) descrizione = rs.text(QStringLiteral("fs_comuni_cap"));
    if (tipo == 4) descrizione = nome + QStringLiteral(" (") + pr + QLatin1Char(')');
  } catch (const std::exception& e) {
    descrizione.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Comune"), e);
  }
}

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& codice, QString& descrizione) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_user_tipo, fs_user_nome, fs_user_com_id, fs_user_cod_mec FROM tb_usr_user WHERE "
            "fs_user_id = ?"),
        {codice});
    if (rs.eof()) throw platform::Errore(3021, QStringLiteral("Nessun record corrente."));
    QString comune = descrizione;
    // Type 4 either fills comune or empties it, so a town that cannot be read leaves a gap in the
    // school's line and the rest is still composed.
    Leggi_Id_Comune(ambiente, rs.text(QStringLiteral("fs_user_com_id")), 4, comune);
    descrizione = rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
                  rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") + comune +
                  QStringLiteral(" - Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

void Premessa_Intestazione(platform::Ambiente& ambiente, Stato_Stampa& s, const Selezioni_Intestazione& sel,
                           const QString& giorno) {
  std::array<QString, 11>& r = s.Righe_Intestazione;
  QString lavoro;
  // The time condition is added when a comparison sign was chosen: ">" with "08:00" gives " > ore
  // 08:00".
  auto selezioniOra = [&](QString& riga) {
    if (!sel.Segno.isEmpty()) riga += QLatin1Char(' ') + sel.Segno + QStringLiteral(" ore ") + sel.Id_Ora;
  };
  auto dipendente = [&](QString& riga) {
    riga += QStringLiteral(" di ") + sel.fs_dip_cogn + QLatin1Char(' ') + sel.fs_dip_nome;
    if (sel.fs_dip_cod_st.isValid() && !sel.fs_dip_cod_st.isNull())
      riga += QStringLiteral(" Badge:") + testoIntestazione(sel.fs_dip_cod_st);
  };
  QString r4;
  switch (sel.Sce_St) {
    case Riepilogo_Mensile: {
      // Has to come before the width is measured further down, since this is what fills row 5 for
      // the summary.
      Prepara_Intestazione_X_Riepilogo(s);
      r4 = QStringLiteral(" - CREDITI/DEBITI DI LAVORO AL MESE DI ") + sel.Mese + QLatin1Char(' ') + sel.Anno;
      if (!sel.Cod_In.trimmed().isEmpty())
        r4 += QStringLiteral(" Di: ") + sel.Cod_In + QLatin1Char(' ') + sel.Cod_Fi;
      static const char* const categorie[] = {" A.T.A.", " Docenti", " Ata e Docenti"};
      // The range test guards the three-entry table; another value prints the label with no
      // category after it.
      lavoro = sel.Tp_st >= 0 && sel.Tp_st <= 2 ? QString::fromLatin1(categorie[sel.Tp_st]) : QString();
      r4 += QStringLiteral(" - Personale: ") + lavoro;
      if (s.m.Min_Comporto > 0)
        r4 += s.m.Flg_Comp_su_Fless ? QStringLiteral(" - Attivo Calcolo Comporto su Orario Flessibile")
                                    : QStringLiteral(" - Escluso Calcolo Comporto su Orario Flessibile");
      break;
    }
    case Timbrature_Per_Dipendente:
      r4 = QStringLiteral("TIMBRATURE dal ") + sel.Dt_Da + QStringLiteral(" al ") + sel.Dt_A;
      dipendente(r4);
      if (!sel.Id_Op.isEmpty()) r4 += QStringLiteral(" Cod.") + sel.Id_Op;
      selezioniOra(r4);
      break;
    case Timbrature_Per_Giorno:
      r4 = QStringLiteral("TIMBRATURE del  giorno ") + giorno;
      if (!sel.Id_Op.isEmpty()) r4 += QStringLiteral(" Cod. Operazione: ") + sel.Id_Op;
      selezioniOra(r4);
      break;
    case Note_Rettifiche:
      r4 = (sel.T_EU == QLatin1String("T") ? QStringLiteral("REGISTRO DELLE TELEFONATE dal ")
                                           : QStringLiteral("NOTE/RETTIFICHE/SEGNALAZIONI dal ")) +
           sel.Dt_Da + QStringLiteral(" al ") + sel.Dt_A;
      if (!sel.Cod_In.isEmpty()) dipendente(r4);
      if (!sel.Id_Op.isEmpty()) r4 += QStringLiteral(" Cod.") + sel.Id_Op;
      selezioniOra(r4);
      break;
    default: break;
  }
  if (!sel.T_EU.isEmpty()) {
    const QString t = sel.T_EU;
    // "T" gives an empty text, so no " solo" is added for telephone calls, which the notes print
    // already names in its title. An unlisted letter keeps what lavoro held: the staff category in
    // the summary, nothing in the other prints.
    lavoro = t == QLatin1String("E")   ? QStringLiteral("Entrate")
             : t == QLatin1String("U") ? QStringLiteral("Uscite")
             : t == QLatin1String("N") ? QStringLiteral("Note")
             : t == QLatin1String("R") ? QStringLiteral("Rettifiche")
             : t == QLatin1String("T") ? QString()
                                       : lavoro;
    if (!lavoro.isEmpty()) r4 += QStringLiteral(" solo ") + lavoro;
    // These two additions also depend on T_EU being set; without a type chosen they do not appear.
    if (sel.No_Prese_In_Carico) r4 += QStringLiteral(" non prese in carico");
    if (t == QLatin1String("T") && sel.Solo_Da_Utente)
      r4 += QStringLiteral(" solo telefonate verso cellulari");
  }
  r[4] = r4;
  // The rule row gives the table's full width, borders included, so the school lines can be fitted
  // to it.
  const int L = int(r[5].size());
  // A chosen site is described in full from the database; otherwise the school code held in the
  // shell's globals is used. From here on lavoro carries the school's text, no longer the
  // selection wording.
  if (sel.Sede_Scelta)
    Leggi_Id_Scuola_Istituto(ambiente, s.m.Cod_Sede_Orari, lavoro);
  else
    lavoro = shell::globali(ambiente).Cod_Mec_Scuola;
  output::Righe_Scuola(r, L, lavoro);
}

}  // namespace attendance::prints
