/*
 * Builds the two DS22 declarations from a state gathered over three years.
 * Prepara_Ultimo_Trimestre fixes the bounds of the final quarter, then for each year with services
 * Tratta_Servizi_X_DS22 marks and counts the covered days, and Elabora_Anno relies on those marks
 * to add up pay and append the year's columns. Anno_Senza_Servizi appends blank columns in place
 * of a year. Righe_DS22 prints the model and settles the quarter's day counts in the shared
 * Stato_DS22, so it has to come before Righe_DS22_Integrativo, which prints the same counts.
 */
#include "payroll/unemployment/modello_ds22.h"

#include "output/formatta.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/numeri.h"

#include <QDate>

#include <algorithm>

namespace payroll::unemployment {

namespace {

// Month and day are padded to two digits so that comparing keys as text follows the order of
// dates: 7 April 2023 gives "20230407", which sorts before "20231001".
QString chiaveGiornoDs22(const QString& anno, int mese, int giorno) {
  return anno + QString::number(mese).rightJustified(2, QLatin1Char('0')) +
         QString::number(giorno).rightJustified(2, QLatin1Char('0'));
}

// The codes that count as paid in the quarter. "**" is among them, although giornoCodificatoDs22
// leaves it out, so the two tests are not interchangeable.
bool giornoPagatoDs22(const QString& codice) {
  const QString c = codice.trimmed();
  return c == QLatin1String("SS") || c == QLatin1String("PA") || c == QLatin1String("**") || c == QLatin1String("F");
}

// Used for counting weeks: a week made up of blank and "**" days alone does not count.
bool giornoCodificatoDs22(const QString& codice) {
  const QString c = codice.trimmed();
  return !c.isEmpty() && c != QLatin1String("**");
}

// Meant for 0 to 99, as only the last two characters are kept: 5 gives " 5" and 12 gives "12".
QString dueCifreDs22(int n) { return (QLatin1Char(' ') + QString::number(n)).right(2); }
// The same for 0 to 999, with zeros in front: 7 gives "007".
QString treCifreDs22(int n) { return (QStringLiteral("00") + QString::number(n)).right(3); }

}  // namespace

// Turns "20240315" into "15/03/2024". Text of another length gives an empty string; the characters
// themselves are not checked.
QString Data_Dritta(const QString& sData) {
  if (sData.size() != 8) return {};
  return sData.mid(6, 2) + QLatin1Char('/') + sData.mid(4, 2) + QLatin1Char('/') + sData.left(4);
}

// Needs Dt_Fi_Tri already set as yyyyMMdd, and the calendar of that date's year. If the date
// cannot be read, the length stays at 90 and Dt_In_Tri keeps its earlier value.
void Prepara_Ultimo_Trimestre(Stato_DS22& s, const Calendario& c) {
  s.G_Tot_Tri = 90;
  const QDate fine = QDate::fromString(s.Dt_Fi_Tri, QStringLiteral("yyyyMMdd"));
  if (!fine.isValid()) return;
  // The day is added before going back three months, so that a quarter ending with a month starts
  // on the first: 30 June becomes 1 July and then 1 April, while going back first would give 30
  // March and then 31 March.
  s.Dt_In_Tri = fine.addDays(1).addMonths(-3).toString(QStringLiteral("yyyyMMdd"));
  // February's length comes from the calendar. A 29 taken from a leap year's calendar would make
  // an invalid date in an ordinary year, and the length would then stay at 90.
  const QDate finePiuTre = QDate(fine.year(), 2, c.Giorni_Mese(2)).addMonths(3);
  if (finePiuTre.isValid() && s.Dt_Fi_Tri <= finePiuTre.toString(QStringLiteral("yyyyMMdd")))
    s.G_Tot_Tri = c.Tot_Giorni_Mesi[2] == QLatin1String("29") ? 89 : 88;
}

// Appends blanks as wide as the columns Elabora_Anno writes, so that the years after it stay under
// their headings. Row 13 carries the dashes above the total.
void Anno_Senza_Servizi(Stato_DS22& s, const QString& Br) {
  for (int i = 0; i < 15; ++i)
    s.Righe_Anni_DS22[i] += i == 13 ? Br + QStringLiteral("---------") + Br + QStringLiteral("---")
                                    : Br + QString(9, QLatin1Char(' ')) + Br + QString(3, QLatin1Char(' '));
}

// Must run before Elabora_Anno for the same year, which clears the codes of quarter days left
// unmarked here. In Totali_Anni_DS22, row 0 holds the paid days of the quarter and row 1 the
// remaining ones, by month; column 13 holds the year's figures.
void Tratta_Servizi_X_DS22(Stato_DS22& s, const Calendario& c, const QStringList& NrFile, int An) {
  if (An < 0 || An > 2) return;
  for (const QString& e : NrFile) {
    // The last twenty characters of a record are its start and end dates, ten each, with nothing
    // between them.
    const QString date = e.right(20);
    const QDate inizio = QDate::fromString(date.left(10), QStringLiteral("dd/MM/yyyy"));
    const QDate fine = QDate::fromString(date.mid(10, 10), QStringLiteral("dd/MM/yyyy"));
    if (!inizio.isValid() || !fine.isValid()) continue;
    // Both ends count, so a service of a single day gives 1. An end before the start gives zero or
    // less, and the loop does not run.
    const qint64 giorni = inizio.daysTo(fine) + 1;
    // The year is taken from the end date and the month from the start date, so a record is
    // expected to lie within one year, the one whose codes and month lengths the calendar holds.
    const QString anno = date.right(4);
    int mese = inizio.month();
    // Starts one day early because the loop moves forward before it looks at the day.
    int giorno = inizio.day() - 1;
    for (qint64 k = 0; k < giorni; ++k) {
      ++giorno;
      if (giorno > c.Giorni_Mese(mese)) {
        giorno = 1;
        ++mese;
      }
      // There is no passing into the next year: the walk ends after 31 December.
      if (mese > 12) break;
      const QString chiave = chiaveGiornoDs22(anno, mese, giorno);
      // With a quarter from 16 April to 15 July and a service covering all of April as "SS", days
      // 1 to 15 give 15 in row 1 and days 16 to 30 give 15 in row 0, while the year's column gets
      // 15 paid days out of 30.
      if (chiave >= s.Dt_In_Tri && chiave <= s.Dt_Fi_Tri) {
        s.Giorni_Ult_Trim[mese][giorno] = QStringLiteral("*");
        if (giornoPagatoDs22(c.Giorni_Mesi[mese][giorno])) {
          ++s.Totali_Anni_DS22[An][0][mese];
          ++s.Totali_Anni_DS22[An][0][13];
        } else {
          ++s.Totali_Anni_DS22[An][1][mese];
        }
      } else if (chiave.left(6) >= s.Dt_In_Tri.left(6) && chiave.left(6) <= s.Dt_Fi_Tri.left(6)) {
        ++s.Totali_Anni_DS22[An][1][mese];
      }
      // Counts each day walked, inside the quarter or not, unlike the same column of row 0.
      ++s.Totali_Anni_DS22[An][1][13];
    }
  }
}

// Appends one year's columns to the fifteen rows, so the calls must follow the order of the years
// in the heading, oldest first. It also adds to the quarter's pay and day counts, which carry over
// from one year to the next when the quarter spans two.
void Elabora_Anno(Stato_DS22& s, Calendario& c, const Retribuzioni_Percepite& r,
                  const std::array<QString, 11>& Codici_Voci, Tariffe& t, const QString& anno,
                  const QString& annoScelto, const QString& Br, bool Incl_Ria,
                  const std::function<void(const platform::Errore&)>& errore) {
  Paga_Giornaliera_Anno pagaAnno(t, anno, Incl_Ria);
  const auto giornaliera = [&](int mese, const QString& cella) {
    try {
      return pagaAnno(mese, cella);
    } catch (const platform::Errore& err) {
      // An error numbered 94 is passed over in silence and others are reported; in both cases the
      // day goes on with an empty pay.
      if (errore && err.numero() != 94) errore(err);
      return Retribuzione_Giornaliera{};
    }
  };
  const auto nelTrimestre = [&](int m, int g) {
    const QString chiave = chiaveGiornoDs22(anno, m, g);
    return chiave >= s.Dt_In_Tri && chiave <= s.Dt_Fi_Tri;
  };
  // A daily pay enters the quarter's sums only if the day lies in the quarter and its code is a
  // paid one. The pay of an absence still counts for the month, but not here.
  const auto sommaTesoro = [&](int m, int g, const Retribuzione_Giornaliera& d) {
    if (!nelTrimestre(m, g) || !giornoPagatoDs22(c.Giorni_Mesi[m][g])) return;
    s.Retr_Trim += d.Stipendio;
    s.Tred_Trim += d.Tr_Ma;
  };
  const int indiceAnno = anno.toInt() - annoScelto.toInt() + 2;
  // Gives the column of the state: with 2024 chosen, 2022 is 0, 2023 is 1 and 2024 is 2. The clamp
  // keeps the index within the three years held.
  const int a = std::clamp(indiceAnno, 0, 2);
  const int annoNumero = anno.toInt();
  // Tells the next month that the week running across the month's end has already been counted.
  bool riporto = false;
  double tredicesima = 0;
  double totale = 0;
  int settimaneAnno = 0;
  for (int m = 1; m <= 12; ++m) {
    const int L = c.Giorni_Mese(m);
    const auto codificato = [&](int g) { return g >= 1 && g <= 31 && giornoCodificatoDs22(c.Giorni_Mesi[m][g]); };
    // Weeks run from Sunday to Saturday and count once if any day in them is coded. This is done
    // before the day loop below, which can clear codes of the same month.
    int settimane = 0;
    for (int d = 1; d <= L; ++d) {
      if (QDate(annoNumero, m, d).dayOfWeek() != Qt::Sunday) continue;
      // The days before the month's first Sunday finish a week begun in the month before. They add
      // a week only if that month had not counted it already; January takes nothing from the year
      // before.
      if (d >= 2 && d <= 6 && m != 1) {
        bool uno = false;
        for (int g = 1; g <= d; ++g) uno = uno || codificato(g);
        if (!riporto && uno) ++settimane;
      }
      riporto = false;
      // With a Sunday on the 29th of a 31-day month and a code on the 30th, the week is counted
      // here and riporto is set, so the next month, whose first Sunday is the 5th, does not count
      // it again. If the days up to the 31st are uncoded, the next month decides.
      for (int j = d; j <= d + 6; ++j) {
        if (j > L) {
          riporto = false;
          break;
        }
        if (codificato(j)) {
          ++settimane;
          if (d + 6 > L) riporto = true;
          break;
        }
      }
    }
    double paga = 0;
    int lavorati = 0;
    int altri = 0;
    for (int d = 1; d <= 31; ++d) {
      if (d > L) continue;
      QString& codice = c.Giorni_Mesi[m][d];
      if (nelTrimestre(m, d)) {
        // A quarter day that no service has marked loses its code, so it is neither paid nor
        // counted as an absence. The change stays in the calendar.
        if (s.Giorni_Ult_Trim[m][d].isEmpty()) codice.clear();
        const QString k = codice.trimmed();
        // The index into Conta_Ult_Trim: 0 for a day without code, 1 to 6 for named absences, 7
        // for the rest and 9 for paid days. No code leads to 4. Entry 8 is the sum of the
        // absences, so "ML" raises both 1 and 8, while "F" raises 9 alone.
        int tipo = 7;
        if (k.isEmpty()) tipo = 0;
        else if (k == QLatin1String("ML")) tipo = 1;
        else if (k == QLatin1String("MT")) tipo = 2;
        else if (k == QLatin1String("I")) tipo = 3;
        else if (k == QLatin1String("S")) tipo = 5;
        else if (k == QLatin1String("P")) tipo = 6;
        else if (giornoPagatoDs22(k)) tipo = 9;
        ++s.Conta_Ult_Trim[tipo];
        if (tipo != 0 && tipo != 9) ++s.Conta_Ult_Trim[8];
      }
      const QString& dettaglio = c.Dettaglio_Giorni_Mesi[m][d];
      const QString k = codice.trimmed();
      if (k == QLatin1String("SS")) {
        // Worked and other days share a limit of 30 a month, and pay is taken up to day 30, as in
        // the grid of the other model.
        if (lavorati + altri < 30) ++lavorati;
        if (!dettaglio.isEmpty() && d < 31) {
          const Retribuzione_Giornaliera g = giornaliera(m, dettaglio);
          paga += g.Stipendio;
          tredicesima += g.Tr_Ma;
          sommaTesoro(m, d, g);
        }
      } else if (!k.isEmpty() && k != QLatin1String("**")) {
        bool contato = false;
        if (lavorati + altri < 30) {
          ++altri;
          contato = true;
        }
        if (!dettaglio.isEmpty() && d < 31) {
          const Retribuzione_Giornaliera g = giornaliera(m, dettaglio);
          // A day whose detail yields no pay gives its place back, but only if it had taken one of
          // the 30.
          if (g.Stipendio + g.Tr_Ma == 0) {
            if (contato) --altri;
          } else {
            paga += g.Stipendio;
            tredicesima += g.Tr_Ma;
            sommaTesoro(m, d, g);
          }
        }
      }
    }
    // A February counted on all its days is filled up to 30 at the last day's pay: two more days
    // after 28, one after 29. They raise the month's pay and not the quarter's, which is made of
    // calendar days.
    if (m == 2 && lavorati + altri == L && !c.Dettaglio_Giorni_Mesi[2][L].isEmpty()) {
      for (int d = L + 1; d <= 30; ++d) {
        const Retribuzione_Giornaliera g = giornaliera(2, c.Dettaglio_Giorni_Mesi[2][L]);
        paga += g.Stipendio;
        tredicesima += g.Tr_Ma;
        ++altri;
      }
    }
    if (!r.Id_Voci_Retrib.isEmpty()) {
      const Retribuzione_Mensile mensile = Calcola_Retrib_Lorda_Mensile(r, m, Codici_Voci, lavorati, altri);
      double ordinaria = mensile.Ret_Si_Lav + mensile.Ret_No_Lav;
      double tredicesimaMese = mensile.Tre_Si_Lav + mensile.Tre_No_Lav;
      paga += ordinaria;
      tredicesima += tredicesimaMese;
      const int P = s.Totali_Anni_DS22[a][0][m];
      const int O = s.Totali_Anni_DS22[a][1][m];
      // Outside the quarter's months both counts are zero, so nothing is added and no division by
      // zero can occur. Inside them the quarter takes the part of the paid days: 1500 with P = 15
      // and O = 15 adds 1500 / 30 * 15 = 750.
      if (P + O != 0) {
        if (ordinaria != 0) s.Retr_Trim += ordinaria / (P + O) * P;
        if (tredicesimaMese != 0 && s.Totali_Anni_DS22[a][1][13] != 0)
          s.Tred_Trim += tredicesimaMese / s.Totali_Anni_DS22[a][1][13] * s.Totali_Anni_DS22[a][0][13];
      }
    }
    s.Righe_Anni_DS22[m - 1] += Br + Importo_Modello(paga, 9) + Br + QString::number(settimane).rightJustified(3);
    // The month is rounded before it is added, so the total agrees with the printed rows to the
    // cent.
    totale += shell::Arrotonda_Due_Decimali(paga);
    settimaneAnno += settimane;
  }
  // Rows 12 to 14 hold the thirteenth month, the dashes and the total. The thirteenth has no
  // weeks, but its blank column keeps the following year in line.
  s.Righe_Anni_DS22[12] += Br + Importo_Modello(tredicesima, 9) + Br + QString(3, QLatin1Char(' '));
  totale += shell::Arrotonda_Due_Decimali(tredicesima);
  s.Righe_Anni_DS22[13] += Br + QStringLiteral("---------") + Br + QStringLiteral("---");
  s.Righe_Anni_DS22[14] += Br + Importo_Modello(totale, 9) + Br + QString::number(settimaneAnno).rightJustified(3);
}

Passi_Modello Righe_DS22(const Dati_DS22& d, Stato_DS22& s) {
  Passi_Modello p;
  const auto riga = [&p](const QString& testo) { p << Passo_Modello{Passo_Modello::Tipo::Riga, testo}; };
  const auto carattere = [&p](const char* tipo) { p << Passo_Modello{Passo_Modello::Tipo::Carattere, QLatin1String(tipo)}; };
  const Parametri_Disoccupazione& par = *d.parametri;
  const QString& Br = d.Br;
  const QString qualifica = d.Fl_Ata != 0 ? QStringLiteral("Impiegato") : QStringLiteral("Insegnante");
  // The entries begin with an eight-character key that is there for sorting and is removed
  // afterwards. The work is done on a copy, so the list in the state keeps its keys.
  QStringList servizi = s.Servizi_Ordinati;
  servizi.sort();
  for (QString& r : servizi) r = r.mid(8);
  QStringList assenze;
  // The absences carry no key, so one is made from their first date, turned round so that text
  // order is date order, and cut off again after the sort.
  for (const QString& r : s.Elenco_Assenze) assenze << shell::RovesciaData(r.left(10)) + r;
  assenze.sort();
  for (QString& r : assenze) r = r.mid(8);
  s.Elenco_Assenze = assenze;
  const int Na = int(assenze.size());

  carattere("n");
  riga(QString(35, QLatin1Char(' ')) + QStringLiteral("ANNO ") + d.anno + QString(17, QLatin1Char(' ')) +
       QStringLiteral("Mod. DS22"));
  riga({});
  riga(QStringLiteral("DICHIARAZIONE DEL DATORE DI LAVORO PER LA CONCESSIONE DELL'INDENNITA'"));
  riga(QStringLiteral("DI DISOCCUPAZIONE O DI MOBILITA' (da allegare al mod.DS.21)"));
  riga({});
  Righe_Datore_E_Dipendente(p, d.Cod_Mec_Scuola, d.Cod_Fis_Scuola, par, d.dipendente);

  riga(QStringLiteral("C - DATI RELATIVI AL RAPPORTO DI LAVORO"));
  carattere("c");
  riga(QStringLiteral("       (riferiti al momento della cessazione del rapporto di lavoro)"));
  carattere("n");
  riga(QStringLiteral("-QUALIFICA RIVESTITA:") + qualifica + QStringLiteral(" -TIPO DI CONTRATTO:Tempo Determinato"));
  riga(QStringLiteral("- ATTIVITA' LAVORATIVA PRESTATA PRESSO LA SCUOLA"));
  riga(QStringLiteral("DAL        AL        (*)ORE MOTIVO CES.|DAL        AL        (*)ORE MOTIVO CES."));
  // Reads the same fixed columns as the DL86 table, but once the key is gone. The end of the year
  // is recognised by day and month alone, because the services here span several years.
  const auto meta = [&](const QString& r) {
    return r.mid(40, 10) + QLatin1Char(' ') + r.mid(50, 10) + QLatin1Char(' ') +
           (r.mid(30, 4) == par.Codice_Tesoro() ? QLatin1Char('T') : QLatin1Char('S')) + r.mid(36, 4) +
           (r.mid(50, 6) == QLatin1String("31/12/") ? QStringLiteral(" Continua   ") : QStringLiteral(" Fine Contr."));
  };
  // Eighteen services fill nine lines of two; a longer list is replaced by the reference.
  if (servizi.size() > 18) {
    riga(QStringLiteral("Vedi certificato di servizio allegato"));
  } else {
    for (qsizetype k = 0; k < servizi.size(); k += 2) {
      QString testo = meta(servizi[k]) + QLatin1Char('|');
      if (k + 1 < servizi.size() && !servizi[k + 1].isEmpty()) testo += meta(servizi[k + 1]);
      riga(testo);
    }
  }
  riga(QStringLiteral("(*) Retribuzione corrisposta da: S=Scuola T=M.E.F. (D.E.Z.A.R.U. ru Vizazi)."));
  carattere("c");
  riga(QStringLiteral("       I versamenti disposti dal Tesono sono stati effettuati su: Posizione INPS:") +
       par.Mef.Posizione_Inps_Mef + QStringLiteral(", Cod.Fisc.:") + par.Mef.Cod_Fis_Mef + QStringLiteral(", Sede di:Roma"));
  riga({});

  carattere("n");
  riga(QStringLiteral("D - DATI RELATIVI AI PERIODI DI LAVORO NEI DUE ANNI PRECEDENTI"));
  riga(QStringLiteral("    LA RISOLUZIONE DEL RAPPORTO DI LAVORO."));
  carattere("c");
  const int Y = d.anno.toInt();
  QString intestazione1 = Br + QStringLiteral("MESI    ");
  QString intestazione2 = Br + QString(8, QLatin1Char(' '));
  // Three years ending with the declared one, each taking a nine-character amount and a
  // three-character week count, the widths the year columns were written with.
  for (int y = Y - 2; y <= Y; ++y) {
    intestazione1 += Br + QStringLiteral("ANNO ") + QString::number(y) + Br + QStringLiteral("N. ");
    intestazione2 += Br + QStringLiteral("RETRIB.NE") + Br + QStringLiteral("Set");
  }
  const QString motivo = QStringLiteral("PERIODI DI SOSPENSION") + Br + QStringLiteral("MOTIVO ASSENZA  ") + Br;
  intestazione1 += Br + motivo + motivo;
  const QString dalAl = QStringLiteral("  D A L   ") + Br + QStringLiteral("   A L    ") + Br;
  // The heading points to the note exactly when the note is printed below, that is with more than
  // 30 absences.
  intestazione2 += Br + dalAl + QString(16, QLatin1Char(' ')) + Br + dalAl +
                   (Na > 30 ? QStringLiteral("    vedi nota(*)") : QString(16, QLatin1Char(' '))) + Br;
  riga(intestazione1);
  riga(intestazione2);
  const QString vuoto = QString(10, QLatin1Char(' ')) + Br + QString(10, QLatin1Char(' ')) + Br +
                        QString(16, QLatin1Char(' ')) + Br;
  for (int i = 1; i <= 15; ++i) {
    QString etichetta = i <= 12 ? Nomi_Mesi[i - 1].leftJustified(8, QLatin1Char(' '), true)
                        : i == 13 ? QStringLiteral("13^ Men.")
                        : i == 14 ? QStringLiteral("--------")
                                  : QStringLiteral("TOTALE  ");
    // Two absences stand beside each row: row 1 takes entries 0 and 1, row 15 takes 28 and 29, so
    // 30 fit. Missing ones are filled with blanks of the same width to close the table.
    const int primo = (i - 1) * 2;
    riga(QStringLiteral("|") + etichetta + s.Righe_Anni_DS22[i - 1] + Br + (primo < Na ? assenze[primo] : vuoto) +
         (primo + 1 < Na ? assenze[primo + 1] : vuoto));
  }
  // Entry 29 is the last one printed, and its second date, at column 11, is where the attached
  // certificate takes over.
  if (Na > 30)
    riga(QStringLiteral("(*) - Per le assenze successive al ") + assenze[29].mid(11, 10) +
         QStringLiteral(" vedere la certificazione allegata."));
  riga({});

  // What is left of the quarter after absences and paid days is the part no service covers. A
  // calendar quarter can be longer than G_Tot_Tri: 91 paid days against 90 give -1, so the paid
  // days drop to 90 and the uncovered ones to 0.
  s.G_NoC_Tri = s.G_Tot_Tri - s.Conta_Ult_Trim[8] - s.Conta_Ult_Trim[9];
  if (s.G_NoC_Tri < 0) {
    s.Conta_Ult_Trim[9] += s.G_NoC_Tri;
    s.G_NoC_Tri = 0;
  }
  // An absence over the whole quarter counts more calendar days than the quarter's 90: none worked.
  if (s.Conta_Ult_Trim[9] < 0) s.Conta_Ult_Trim[9] = 0;
  const double totale = s.Retr_Trim + s.Tred_Trim;
  // Without paid days the daily amount is zero rather than a division by zero. The paid days used
  // here are the ones adjusted above.
  const double giornaliero = s.Conta_Ult_Trim[9] != 0 ? totale / s.Conta_Ult_Trim[9] : 0;
  carattere("n");
  riga(QStringLiteral("E - DATI PER DETERMINARE L'INDENNITA' ORDINARIA DI DISOCCUPAZIONE"));
  carattere("c");
  riga(QStringLiteral("       (relativi ai tre mesi precedenti la data di risoluzione del rapporto di lavoro)"));
  carattere("n");
  riga(QStringLiteral("EMOLUMENTI AL LORDO DI QUALSIASI RETENUTA(compresi i ratei di 13^ Mens.)"));
  carattere("c");
  riga(QStringLiteral("- IMPORTO COMPLESSIVO = Euro:") + Importo_Modello(totale, 9) +
       QStringLiteral(" - IMPORTO GIORNALIERO = Euro:") + Importo_Modello(giornaliero, 9) +
       QStringLiteral(" - GIORNATE LAVORATE = N.:") +
       QString::number(s.Conta_Ult_Trim[9]).leftJustified(3, QLatin1Char(' '), true));
  carattere("n");
  riga(QStringLiteral("ASSENZE EFFETTUATE NEL TRIMESTRE E RELATIVO MOTIVO"));
  carattere("c");
  if (s.G_NoC_Tri > 0)
    riga(QStringLiteral("- GIORNI COMPRESI NEL TRIMESTRE NON COPERTI DA NOMINA:") + dueCifreDs22(s.G_NoC_Tri));
  const auto& k = s.Conta_Ult_Trim;
  // The figures follow the indexes given by Elabora_Anno, from 1 to 7, with the sum of absences
  // last.
  riga(QStringLiteral("- MALATTIA:") + dueCifreDs22(k[1]) + QStringLiteral("-MATERNITA':") + dueCifreDs22(k[2]) +
       QStringLiteral("-INFORTUNIO:") + dueCifreDs22(k[3]) + QStringLiteral("-SERV.MILITARE:") + dueCifreDs22(k[4]) +
       QStringLiteral("-SCIOPERO:") + dueCifreDs22(k[5]) + QStringLiteral("-PERMESSI NON RETR.:") + dueCifreDs22(k[6]) +
       QStringLiteral("-ALTRI MOTIVI:") + dueCifreDs22(k[7]) + QStringLiteral("-TOTALE ASSENZE:") + dueCifreDs22(k[8]));
  carattere("n");
  riga(QStringLiteral("DICHIARAZIONE DI RESPONSABILITA' DEL LEGALE RAPPRESENTANTE DELLA SCUOLA"));
  carattere("c");
  riga(QStringLiteral("IL SOTTOSCRITTO, CONSAPEVOLE DELLE CONSEGUENZE CIVILI E PENALI PREVISTE PER COLORO CHE RENDONO "
                      "DICHIARAZIONI FALSE, DICHIARA CHE LE"));
  riga(QStringLiteral("NOTIZIE FORNITE RISPONDONO A VERITA' E SONO CONFORMI ALLA DOCUMENTAZIONE AZIENDALE ED ALLE  "
                      "RISULTANZE  DEI LIBRI PAGA E MATRICOLA."));
  riga({});
  carattere("n");
  riga(QStringLiteral("Data :") + d.Data_Stampa + QString(30, QLatin1Char(' ')) + QStringLiteral("FIRMA E TIMBRO"));
  riga({});
  riga(QString(35, QLatin1Char(' ')) + QString(35, QLatin1Char('_')));
  return p;
}

// Leaves the state as it is and relies on Righe_DS22 having run: G_NoC_Tri is worked out there,
// and the paid days are brought within the quarter's length.
Passi_Modello Righe_DS22_Integrativo(const Dati_DS22& d, const Stato_DS22& s) {
  Passi_Modello p;
  const auto riga = [&p](const QString& testo) { p << Passo_Modello{Passo_Modello::Tipo::Riga, testo}; };
  const Parametri_Disoccupazione& par = *d.parametri;
  const auto importo = [](double v) { return Importo_Modello(v, 10); };
  const double totale = s.Retr_Trim + s.Tred_Trim;
  p << Passo_Modello{Passo_Modello::Tipo::Carattere, QStringLiteral("n")};
  riga({});
  riga(QString(35, QLatin1Char(' ')) + QStringLiteral("ANNO ") + d.anno + QString(10, QLatin1Char(' ')) +
       QStringLiteral("Mod. DS22 Integrativo"));
  riga({});
  riga(QStringLiteral("                 ASSICURAZIONE PER LA DISOCCUPAZIONE INVOLONTARIA"));
  riga(QStringLiteral("                 Dichiarazione resa ai sensi della legge 20 Maggio"));
  riga(QStringLiteral("                 1988 n. 160 di conversione del D.L. 21 Marzo 1988"));
  riga(QStringLiteral("                 art.7 e successive proroghe, integrazioni e modi-"));
  riga(QStringLiteral("                 ficazioni."));
  riga({});
  riga({});
  riga(QStringLiteral("   Il sottoscritto, Titolare della Ditta: "));
  riga({});
  riga(d.Cod_Mec_Scuola);
  riga({});
  riga(QStringLiteral("Codice Fiscale:") + d.Cod_Fis_Scuola + QStringLiteral(", Matricola INPS:") +
       par.Dati_Sede_Inps[0].trimmed());
  riga({});
  riga(QStringLiteral("ad integrazione delle notizie fornite con il Mod. Ds. 22 al lavoratore:"));
  riga({});
  const Anagrafica_Dichiarazione& a = d.dipendente;
  riga(a.cognome + QLatin1Char(' ') + a.nome + QStringLiteral(" nato/a il ") + a.dataNascita + QStringLiteral(" a ") +
       a.comuneNascita);
  riga({});
  riga(QStringLiteral("                             DICHIARA QUANTO SEGUE"));
  riga({});
  riga(QStringLiteral("DATI RETRIBUTIVI DEL TRIMESTRE PRECEDENTE LA DATA DI CESSAZIONE DEL LAVORO"));
  riga({});
  // The bounds are kept as yyyyMMdd for comparing, so they are turned round for print; if one was
  // never set, its place stays empty.
  riga(QStringLiteral("A) TRIMESTRE CONSIDERATO: Dal ") + Data_Dritta(s.Dt_In_Tri) + QStringLiteral(" Al ") +
       Data_Dritta(s.Dt_Fi_Tri));
  riga({});
  riga(QStringLiteral("B) NUMERO GIORNATE LAVORATE:"));
  riga(QStringLiteral("   -GIORNATE NEL TRIMESTRE......................: ") + treCifreDs22(s.G_Tot_Tri));
  if (s.G_NoC_Tri > 0)
    riga(QStringLiteral("   -GIORNATE NEL TRIMESTRE NON COPERTE DA NOMINA: ") + treCifreDs22(s.G_NoC_Tri));
  riga(QStringLiteral("   -GIORNI DI ASSENZA...........................: ") + treCifreDs22(s.Conta_Ult_Trim[8]));
  riga(QStringLiteral("   -GIORNATE LAVORATE...........................: ") + treCifreDs22(s.Conta_Ult_Trim[9]));
  riga({});
  riga(QStringLiteral("C) RETRIBUZIONI NEL TRIMESTRE PER LE GIORNATE EFFETTIVAMENTE LAVORATE:"));
  riga(QStringLiteral("   -RETRIBUZIONE CORRENTE.......................:") + importo(s.Retr_Trim));
  riga(QStringLiteral("   -RATEI DI 13^ MENSILITA'.....................:") + importo(s.Tred_Trim));
  riga(QStringLiteral("   -TOTALE CORRISPOSTO..........................:") + importo(totale));
  riga({});
  // Divides by the same adjusted days as the main model, so both show the same average, and guards
  // against a quarter without paid days in the same way.
  riga(QStringLiteral("D) RETRIBUZIONE MEDIA...........................:") +
       importo(s.Conta_Ult_Trim[9] != 0 ? totale / s.Conta_Ult_Trim[9] : 0));
  riga({});
  riga(QStringLiteral("Dichiara  altresì  che la retribuzione  corrisposta  non è inferiore a quella"));
  riga({});
  riga(QStringLiteral("spettante sulla base di quanto previsto dal contratto nazionale di categoria."));
  riga({});
  // Blank notes are skipped together with their spacing, since the empty line is added only after
  // a note that is printed.
  if (d.St_Note)
    for (const QString& nota : par.Note_Disocc)
      if (!nota.trimmed().isEmpty()) {
        riga(nota);
        riga({});
      }
  riga({});
  riga(QStringLiteral("Data :") + d.Data_Stampa + QString(30, QLatin1Char(' ')) + QStringLiteral("IL TITOLARE"));
  riga({});
  riga({});
  riga(QString(35, QLatin1Char(' ')) + QString(35, QLatin1Char('_')));
  return p;
}

}  // namespace payroll::unemployment
