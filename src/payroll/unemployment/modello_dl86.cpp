/*
 * Turns a year's calendar of day codes and the matching pay into the lines of the DL 86/88 bis
 * declaration. Prepara_Quadro_E walks the calendar month by month, counts worked and other days,
 * sums daily and monthly pay, and returns the finished grid with its two day totals.
 * Righe_DL86_88bis sets that grid among the other sections as a list of steps, so the grid has to
 * be prepared first. The calendar is not left as it was: some day codes are rewritten while they
 * are being counted.
 */
#include "payroll/unemployment/modello_dl86.h"

#include "output/formatta.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "shell/numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace payroll::unemployment {

namespace {

// Each legend is 92 characters long: the 31 day cells of three characters make 93, and the row
// that uses the legend adds the closing "|" itself. A change of length would push the count and
// amount columns of that row out of line.
const QString kLegenda1 =
    QStringLiteral("[XX]=Giorni Lavorati  [ML]=Malattia   [MT]=Maternità    [I ]=Infortunio   [C ]=CIG-CIGS     ");
const QString kLegenda2 =
    QStringLiteral("[D ]=Donazione Sangue [P ]=Permesso   [CM]=Cong.Matrim. [F ]=Ferie        [V ]=Altre Assenze");
const QString kLegenda3 =
    QStringLiteral("[S ]=Sciopero         [**]=GG Festivo [--]=Sosp. Att.tà [GL]=Giorni Lav.  [GN]=GG Non Lavor.");

// QString::number(n).rightJustified(3, '0') appended in place.
void appendiTreCifre(QString& riga, int n) {
  // Sixteen characters hold an int with its sign, so to_chars has room for whatever it is given.
  // It writes no terminating zero, hence the view built from the two pointers below.
  char cifre[16];
  const char* fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  // Pads up to three digits and cuts nothing: 7 gives "007", 45 gives "045", 360 stays "360".
  for (qsizetype i = fine - cifre; i < 3; ++i) riga += QLatin1Char('0');
  riga += QLatin1StringView(cifre, fine);
}

QString treCifre(int n) {
  QString testo;
  appendiTreCifre(testo, n);
  return testo;
}

// The days of a month's cell: three blanks when the month has none.
void appendiGiorni(QString& riga, int giorni, bool vuoto) {
  if (vuoto)
    riga += QLatin1StringView("   ");
  else
    appendiTreCifre(riga, giorni);
}

// A zero amount becomes blanks of the same width, so the columns after it keep their place. The
// test is on the unrounded value: 0.001 is not zero and still goes to Importo_Modello.
void appendiImporto(QString& riga, double importo, int larghezza) {
  if (importo != 0)
    riga += Importo_Modello(importo, larghezza);
  else
    riga.append(QString(larghezza, QLatin1Char(' ')));
}

QString cellaImporto(double importo, int larghezza) {
  return importo != 0 ? Importo_Modello(importo, larghezza) : QString(larghezza, QLatin1Char(' '));
}

// The amount as it enters a total: rounded to cents.
double inCentesimi(double importo) { return shell::Arrotonda_Due_Decimali(importo); }

// (testo + "  ").left(2) and "|" written at `fine`: a day's cell of the table, for every day of
// every month.
QChar* scriviCella(QChar* fine, QStringView testo) {
  // Longer codes are cut and shorter ones padded, so a cell takes exactly three characters: "P"
  // gives "P |" and an empty code gives two blanks and the bar. The buffer must have that room
  // left, since nothing is checked here.
  const qsizetype n = std::min<qsizetype>(testo.size(), 2);
  for (qsizetype i = 0; i < 2; ++i) *fine++ = i < n ? testo[i] : QLatin1Char(' ');
  *fine++ = QLatin1Char('|');
  // The returned position is where the next cell starts, which lets the caller chain the 31 calls.
  return fine;
}

// testo == "ab", for the day codes compared on every day.
bool codiceDi(QStringView testo, char16_t a, char16_t b) {
  // Nothing is trimmed here: a code with spaces around it matches only if the caller has passed it
  // through senzaSpazi.
  return testo.size() == 2 && testo[0] == a && testo[1] == b;
}

// testo.trimmed(), at once for a code of two printable ASCII characters (nearly every one).
QStringView senzaSpazi(QStringView testo) {
  // The bounds leave out the blank and the control characters, so two such characters have nothing
  // to trim. The result is a view into the caller's text and is valid only while that text is
  // neither changed nor destroyed.
  const auto stampabile = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
  if (testo.isEmpty() || (testo.size() == 2 && stampabile(testo[0]) && stampabile(testo[1]))) return testo;
  return testo.trimmed();
}

}  // namespace

const std::array<QString, 12> Nomi_Mesi{
    QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),     QStringLiteral("APRILE"),
    QStringLiteral("MAGGIO"),  QStringLiteral("GIUGNO"),   QStringLiteral("LUGLIO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETTEMBRE"), QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};

QString Importo_Modello(double importo, int larghezza) {
  // The cell of the amount's text of 15 significant digits. Where that text has no exponent (zero,
  // and the amounts from 0.0001 to fifteen nines) it is formatNumber's rounding of the same digits:
  // grouped when it fits, plain when only that fits, "*" otherwise. Made without the text, whose
  // digits of 15 are slow to give for a sum of daily pays.
  const double grandezza = std::fabs(importo);
  // Four is the length of "0,00", the shortest text with two decimals. NaN and the infinities fail
  // these comparisons and so take the Formatta_Cella way at the end.
  if (larghezza >= 4 && (importo == 0 || (grandezza >= 1e-4 && grandezza <= 999999999999999.0))) {
    const QString semplice = platform::text::formatNumber(importo, 2, false);
    // formatNumber(importo, 2, true) is the same with "." between the groups of three integer digits.
    const qsizetype segno = semplice.startsWith(QLatin1Char('-')) ? 1 : 0;
    // The 3 stands for the decimal separator and the two decimals. For 1234567.5 the plain text
    // "1234567,50" has 10 characters, so 7 integer digits and (7 - 1) / 3 = 2 points; it needs a
    // width of 12 to be grouped.
    const qsizetype intere = semplice.size() - segno - 3;
    const qsizetype punti = (intere - 1) / 3;
    if (semplice.size() + punti <= larghezza) {
      QString cella(larghezza, QLatin1Char(' '));
      // Writing starts after the blanks that right-align the text, and the copy below fills the
      // cell exactly to its end.
      QChar* fine = cella.data() + (larghezza - semplice.size() - punti);
      const QChar* cifre = semplice.constData();
      if (segno) *fine++ = *cifre++;
      for (qsizetype i = 0; i < intere; ++i) {
        // A point goes in where the digits still to come are a multiple of three, but not before
        // the first one: with 7 digits that is at i = 1 and i = 4, giving "1.234.567".
        if (i > 0 && (intere - i) % 3 == 0) *fine++ = QLatin1Char('.');
        *fine++ = *cifre++;
      }
      // Copies the separator and the two decimals as formatNumber wrote them.
      for (int i = 0; i < 3; ++i) *fine++ = *cifre++;
      return cella;
    }
    if (semplice.size() <= larghezza) return semplice.rightJustified(larghezza, QLatin1Char(' '));
    return QString(larghezza, QLatin1Char('*'));
  }
  int decimali = 0;
  return output::Formatta_Cella(QString::number(importo, 'g', 15), output::Tipi_FormattaStringa::Numero, larghezza,
                                decimali);
}

// Builds the daily pay of the year for this one call. When many employees of the same year are
// worked out, the other overload lets them share one Paga_Giornaliera_Anno.
Quadro_E Prepara_Quadro_E(Calendario& c, const Retribuzioni_Percepite& r,
                          const std::array<QString, 11>& Codici_Voci, Tariffe& t, const QString& anno,
                          const QString& Br, bool Incl_Ria,
                          const std::function<void(const platform::Errore&)>& errore) {
  Paga_Giornaliera_Anno paga(t, anno, Incl_Ria);
  return Prepara_Quadro_E(c, r, Codici_Voci, paga, Br, errore);
}

// Must run once on a freshly filled calendar. A "PA" day counts as not worked and is then
// rewritten as "**", which a second run over the same calendar would no longer count; a "PT" day
// is emptied with the same effect.
Quadro_E Prepara_Quadro_E(Calendario& c, const Retribuzioni_Percepite& r,
                          const std::array<QString, 11>& Codici_Voci, Paga_Giornaliera_Anno& paga,
                          const QString& Br, const std::function<void(const platform::Errore&)>& errore) {
  Quadro_E e;
  // A failed daily pay is reported and replaced by an empty one, so a single bad day does not stop
  // the whole year. The branches below treat it differently: a worked day keeps its place in the
  // count, while another day with no pay gives it back.
  const auto giornaliera = [&](int mese, const QString& cella) {
    try {
      return paga(mese, cella);
    } catch (const platform::Errore& err) {
      if (errore) errore(err);
      return Retribuzione_Giornaliera{};
    }
  };
  e.righe.reserve(16);
  QString intestazione;
  // With a one-character Br the header comes to 130 characters, like the rows below it: 10 for the
  // month, 93 for the days and 27 for the counts and amounts with their separators.
  intestazione.reserve(10 + 31 * (2 + Br.size()) + 4 * Br.size() + 24);
  intestazione += QLatin1StringView("|MESE    |");
  for (int g = 1; g <= 31; ++g) {
    intestazione += QLatin1Char(char('0' + g / 10));
    intestazione += QLatin1Char(char('0' + g % 10));
    intestazione += Br;
  }
  intestazione += QLatin1StringView("GL ") + Br + QLatin1StringView("Re.Lorda") + Br +
                  QLatin1StringView("GN ") + Br + QLatin1StringView("R.Lorda M") + Br;
  e.righe << intestazione;
  // The thirteenth-month amounts build up over the whole year and are kept out of the monthly
  // figures; they get a row of their own after December.
  double T13L = 0, T13N = 0, totaleLorda = 0, totaleMese = 0;
  for (int m = 1; m <= 12; ++m) {
    // GL counts worked days and GN the others, and together the day loop lets them reach 30 at
    // most, whatever the length of the month. RL and RN are the pay that goes with them.
    int GL = 0, GN = 0;
    double RL = 0, RN = 0;
    const int L = c.Giorni_Mese(m);
    // "|", the month's name in 8, "|" and the 31 cells of 3 written in place, then the four counts
    // and amounts.
    std::array<QChar, 10 + 31 * 3> giorni;
    QChar* fine = giorni.data();
    *fine++ = QLatin1Char('|');
    // The name is cut or padded to eight characters: "SETTEMBRE" prints as "SETTEMBR", "MAGGIO"
    // gets two blanks.
    const QString& nome = Nomi_Mesi[m - 1];
    for (qsizetype i = 0; i < 8; ++i) *fine++ = i < nome.size() ? nome[i] : QLatin1Char(' ');
    *fine++ = QLatin1Char('|');
    for (int g = 1; g <= 31; ++g) {
      // A reference and not a copy, because the rewriting further down has to stay in the
      // calendar.
      QString& codice = c.Giorni_Mesi[m][g];
      const QString& dettaglio = c.Dettaglio_Giorni_Mesi[m][g];
      // Looked at before the code is rewritten below, and no longer after.
      const QStringView pulito = senzaSpazi(codice);
      QStringView mostra;
      if (codiceDi(pulito, u'S', u'S') && g <= L) {
        mostra = u"XX";
        if (GL + GN < 30) ++GL;
        // Pay stops at day 30 even though day 31 can still be counted. With service from day 10 to
        // day 31, all "SS", GL reaches 22 while daily pay is added for 21 days.
        if (!dettaglio.isEmpty() && g <= 30) {
          const Retribuzione_Giornaliera d = giornaliera(m, dettaglio);
          RL += d.Stipendio;
          T13L += d.Tr_Ma;
        }
      } else if (g <= L &&
                 (codiceDi(codice, u'P', u'A') || codiceDi(codice, u'P', u'T') ||
                  codiceDi(codice, u'-', u'-') || (!codiceDi(pulito, u'*', u'*') && !pulito.isEmpty()))) {
        // Both rewrites come before the cell is shown, so "PA" prints as "**" and "PT" as blanks,
        // yet the day goes on to be counted and paid below like other absences.
        if (codiceDi(codice, u'P', u'A')) codice = QStringLiteral("**");
        if (codiceDi(codice, u'P', u'T')) codice.clear();
        // Remembers whether this day took one of the 30 places, so that the correction below
        // cannot take away a day counted earlier.
        bool contato = false;
        if (GL + GN < 30) {
          ++GN;
          contato = true;
        }
        if (!dettaglio.isEmpty() && g <= 30) {
          const Retribuzione_Giornaliera d = giornaliera(m, dettaglio);
          // A day that has a detail but yields no pay is uncounted, which frees its place for a
          // later day. A day without any detail stays counted.
          if (d.Stipendio + d.Tr_Ma == 0) {
            if (contato) --GN;
          } else {
            RN += d.Stipendio;
            T13N += d.Tr_Ma;
          }
        }
        // Read after the rewrite, since the view has to point at the code's present text.
        mostra = codice;
      } else {
        // Blank days, "**" days and cells past the end of the month are shown as they stand and
        // count nothing.
        mostra = codice;
      }
      fine = scriviCella(fine, mostra);
    }
    QString riga;
    riga.reserve(giorni.size() + 40);
    riga.append(giorni.data(), fine - giorni.data());
    // A February covered on all its days is brought up to 30, using the last day's pay for the
    // added ones. With L = 28 and GL = 28 two days are added, so GN becomes 2 and the month 30; in
    // a leap year one day is added. This has to come before the counts are printed and passed to
    // the monthly pay.
    if (m == 2 && L == GL + GN && !c.Dettaglio_Giorni_Mesi[2][L].isEmpty()) {
      for (int g = L + 1; g <= 30; ++g) {
        const Retribuzione_Giornaliera d = giornaliera(2, c.Dettaglio_Giorni_Mesi[2][L]);
        RN += d.Stipendio;
        T13N += d.Tr_Ma;
        ++GN;
      }
    }
    // The counts are blank only when both are zero: a month with no worked days and five others
    // prints "000" and "005".
    appendiGiorni(riga, GL, GL + GN == 0);
    riga += QLatin1Char('|');
    // Monthly pay items come on top of the daily pay already summed, shared between worked and
    // other days by the final GL and GN.
    if (!r.Id_Voci_Retrib.isEmpty()) {
      const Retribuzione_Mensile mensile = Calcola_Retrib_Lorda_Mensile(r, m, Codici_Voci, GL, GN);
      RL += mensile.Ret_Si_Lav;
      RN += mensile.Ret_No_Lav;
      T13L += mensile.Tre_Si_Lav;
      T13N += mensile.Tre_No_Lav;
    }
    appendiImporto(riga, RL, 8);
    riga += QLatin1Char('|');
    // The totals add the months already rounded to cents, so they match the sum of the printed
    // figures: three months of 100.004 give 300.00, not 300.01.
    if (RL != 0) totaleLorda += inCentesimi(RL);
    appendiGiorni(riga, GN, GL + GN == 0);
    riga += QLatin1Char('|');
    // This column is the whole pay of the month, worked and other days together, one character
    // wider than the worked part.
    appendiImporto(riga, RL + RN, 9);
    riga += QLatin1Char('|');
    if (RL + RN != 0) totaleMese += inCentesimi(RL + RN);
    e.giorniLavorati += GL;
    e.giorniNonLavorati += GN;
    e.righe << riga;
  }
  // One test governs both cells of the row: if only other days earned a thirteenth-month share,
  // the worked cell shows a zero amount instead of blanks.
  const bool tredicesima = T13L + T13N != 0;
  e.righe << QStringLiteral("|13^Mens.|") + kLegenda1 + QStringLiteral("|   |") +
                 (tredicesima ? Importo_Modello(T13L, 8) : QString(8, QLatin1Char(' '))) + QStringLiteral("|   |") +
                 (tredicesima ? Importo_Modello(T13L + T13N, 9) : QString(9, QLatin1Char(' '))) + QLatin1Char('|');
  if (tredicesima) {
    totaleLorda += inCentesimi(T13L);
    totaleMese += inCentesimi(T13L + T13N);
  }
  e.righe << QStringLiteral("|        |") + kLegenda2 + QStringLiteral("|---|--------|---|---------|");
  const auto giorniTotali = [](int n) { return n < 1 ? QStringLiteral("   ") : treCifre(n); };
  // The totals include the thirteenth-month amounts added just above, so this row must be built
  // last. It closes the 16 lines: header, twelve months and three rows carrying the legends.
  e.righe << QStringLiteral("|TOTALE  |") + kLegenda3 + QLatin1Char('|') + giorniTotali(e.giorniLavorati) +
                 QLatin1Char('|') + cellaImporto(totaleLorda, 8) + QLatin1Char('|') +
                 giorniTotali(e.giorniNonLavorati) + QLatin1Char('|') + cellaImporto(totaleMese, 9) + QLatin1Char('|');
  return e;
}

// Dati_Sede_Inps is read by position: 0 is the INPS number, 1 the C.S.C., 2 the authorisation code
// and 3 the office. Filling it in another order would print values under the wrong labels.
void Righe_Datore_E_Dipendente(Passi_Modello& p, const QString& Cod_Mec_Scuola, const QString& Cod_Fis_Scuola,
                               const Parametri_Disoccupazione& par, const Anagrafica_Dichiarazione& a) {
  const auto riga = [&p](const QString& testo) { p << Passo_Modello{Passo_Modello::Tipo::Riga, testo}; };
  riga(QStringLiteral("A - DATI IDENTIFICATIVI DEL DATORE DI LAVORO"));
  riga(QStringLiteral("-DENOMINAZIONE:") + Cod_Mec_Scuola);
  riga(QStringLiteral("-COD.  FISCALE:") + Cod_Fis_Scuola + QStringLiteral(" -MATRICOLA INPS:") +
       par.Dati_Sede_Inps[0].trimmed());
  riga(QStringLiteral("-C.S.C.:") + par.Dati_Sede_Inps[1].trimmed() + QStringLiteral(" -CODICE AUTORIZZAZIONE:") +
       par.Dati_Sede_Inps[2].trimmed());
  riga(QStringLiteral("-SEDE INPS DI ISCRIZIONE:") + par.Dati_Sede_Inps[3].trimmed() +
       QStringLiteral(" -ATTIVITA' ESERCITATA:Altre"));
  riga({});
  riga(QStringLiteral("B - DATI ANAGRAFICI DEL DIPENDENTE"));
  riga(QStringLiteral("-COGNOME:") + a.cognome + QStringLiteral(" -NOME:") + a.nome + QStringLiteral(" -CODICE FISCALE:") +
       a.codiceFiscale + QStringLiteral(" -SESSO:") + a.sesso);
  riga(QStringLiteral("-DATA DI NASCITA:") + a.dataNascita + QStringLiteral(" -COMUNE DI NASCITA:") + a.comuneNascita);
  riga(QStringLiteral("-INDIRIZZO:") + a.indirizzo + QStringLiteral(" -COMUNE DI RESIDENZA:") + a.comuneResidenza);
  riga({});
}

// d.parametri must be set, because it defaults to null and is read at once. The grid in e is
// printed as it comes, and its two day totals supply the number of paid days.
Passi_Modello Righe_DL86_88bis(const Dati_DL86& d, const Quadro_E& e) {
  Passi_Modello p;
  p.reserve(80 + e.righe.size());
  const auto riga = [&p](const QString& testo) { p << Passo_Modello{Passo_Modello::Tipo::Riga, testo}; };
  const auto carattere = [&p](const char* tipo) { p << Passo_Modello{Passo_Modello::Tipo::Carattere, QLatin1String(tipo)}; };
  const Parametri_Disoccupazione& par = *d.parametri;
  const Dati_Mef& mef = par.Mef;
  const QString qualifica = d.Fl_Ata != 0 ? QStringLiteral("Impiegato") : QStringLiteral("Insegnante");
  const QString giorniPagati = QLatin1Char(' ') + QString::number(e.giorniLavorati + e.giorniNonLavorati);
  const QString fineAnno = QStringLiteral("31/12/") + d.anno;
  // The entries of NrFile are read by fixed columns: the payer's code at 30, the hours up to 39,
  // the start date at 40 and the end date at 50, both ten characters long.
  const auto tesoro = [&](const QString& s) { return s.mid(30, 4) == par.Codice_Tesoro(); };
  // A service ending on the last day of the declared year counts as still running, so no end of
  // contract is printed for it. The match needs the year in four digits.
  const auto continua = [&](const QString& s) { return s.mid(50, 10) == fineAnno; };
  const QString versamenti = QStringLiteral("I versamenti disposti dal M.E.F. sono stati effettuati su: Posizione INPS:") +
                             mef.Posizione_Inps_Mef + QStringLiteral(", Cod.Fisc.:") + mef.Cod_Fis_Mef +
                             QStringLiteral(", Sede di:") + mef.Sede_Inps_Mef;

  carattere("n");
  riga(QString(35, QLatin1Char(' ')) + QStringLiteral("ANNO ") + d.anno + QString(17, QLatin1Char(' ')) +
       QStringLiteral("Mod. DL86/88 bis"));
  riga({});
  riga(QStringLiteral("DICHIARAZIONE DEL DATORE DI LAVORO PER LA CONCESSIONE DELL'INDENNITA'"));
  riga(QStringLiteral("DI DISOCCUPAZIONE ORDINARIA CON REQUISITI RIDOTTI "));
  riga({});

  Righe_Datore_E_Dipendente(p, d.Cod_Mec_Scuola, d.Cod_Fis_Scuola, par, d.dipendente);

  riga(QStringLiteral("C - DATI RELATIVI AL RAPPORTO DI LAVORO"));
  riga(QStringLiteral("-RETRIBUZIONE MENSILE CORRISPOSTA PER GIORNI: 30 COME DA CONTRATTO DI LAVORO"));
  // A single service is described in full in section C. Several services, or none, get the short
  // section C and the table of section D instead.
  if (d.NrFile.size() == 1) {
    const QString& s = d.NrFile.front();
    riga(QStringLiteral("-DATA DI ASSUNZIONE:") + s.mid(40, 10) + QStringLiteral(" -GIORNATE RETRIBUITE NELL'ANNO:") +
         giorniPagati);
    riga(QStringLiteral("-QUALIFICA RIVESTITA:") + qualifica + QStringLiteral(" -TIPO DI CONTRATTO:Tempo Determinato"));
    if (!continua(s)) {
      riga(QStringLiteral("-INTERRUZIONE DEL CONTRATTO DI LAVORO A SEGUITO DI:Licenziamento"));
      riga(QStringLiteral("-MOTIVO: Fine Contratto -DATA FINE CONTRATTO:") + s.mid(50, 10));
    }
    riga(QStringLiteral("-LA RETRIBUZIONE E' STATA CORRISPOSTA ") +
         (tesoro(s) ? QStringLiteral("DAL M.E.F.(*)") : QStringLiteral("DALLA SCUOLA")) + QStringLiteral(" per ore") +
         s.mid(35, 5));
    carattere("c");
    riga(QStringLiteral("(*)- ") + versamenti);
    riga({});
  } else {
    riga(QStringLiteral("-GIORNATE RETRIBUITE NELL'ANNO:") + giorniPagati + QStringLiteral(" -QUALIFICA RIVESTITA:") +
         qualifica);
    riga(QStringLiteral("-TIPO DI CONTRATTO:Tempo Determinato"));
    riga({});
    riga(QStringLiteral("D - ATTIVITA' LAVORATIVA PRESTATA NEL ") + d.anno + QStringLiteral(" PRESSO LO STESSO DATORE DI LAVORO"));
    riga(QStringLiteral("DAL        AL        (*)ORE MOTIVO CES.|DAL        AL        (*)ORE MOTIVO CES."));
    // Half a table line, 39 characters long like its heading: two dates, the payer's letter, four
    // characters of hours and a twelve-character reason.
    const auto meta = [&](const QString& s) {
      return s.mid(40, 10) + QLatin1Char(' ') + s.mid(50, 10) + QLatin1Char(' ') +
             (tesoro(s) ? QLatin1Char('T') : QLatin1Char('S')) + s.mid(36, 4) +
             (continua(s) ? QStringLiteral(" Continua   ") : QStringLiteral(" Fine Contr."));
    };
    // Up to twelve services fit, two to a line on six lines; beyond that the table gives way to a
    // reference to the certificate.
    if (d.NrFile.size() > 12) {
      riga(QStringLiteral("vedi certificato di servizio allegato"));
    } else {
      for (qsizetype i = 0; i < d.NrFile.size(); i += 2) {
        QString testo = meta(d.NrFile[i]) + QLatin1Char('|');
        // With an odd number of services the last line ends at the bar: five services make three
        // lines, the third with its left half only.
        if (i + 1 < d.NrFile.size() && !d.NrFile[i + 1].isEmpty()) testo += meta(d.NrFile[i + 1]);
        riga(testo);
      }
    }
    riga(QStringLiteral("(*) Retribuzione corrisposta da: S=Scuola T=M.E.F. (") + mef.Ufficio_Pagatore_Mef +
         QStringLiteral(")."));
    carattere("c");
    riga(QString(7, QLatin1Char(' ')) + versamenti);
    riga({});
  }

  carattere("n");
  riga(QStringLiteral("E - DATI RELATIVI AI PERIODI DI LAVORO"));
  // The grid lines are 130 characters wide, hence the compressed type before them and the return
  // to normal after.
  carattere("c");
  for (const QString& r : e.righe) riga(r);
  riga(QStringLiteral(" "));

  carattere("n");
  riga(QStringLiteral("G - RISERVATO ALLE SCUOLE"));
  carattere("c");
  riga(QStringLiteral("SI DICHIARA CHE NELL'ANNO ") + d.anno + QStringLiteral(" L'INTERESSATO ") + QStringLiteral("NON") +
       QStringLiteral(" HA DIRITTO ALLA RETRIBUZIONE PER IL PERIODO ESTIVO DAL __/__/____ AL __/__/____"));
  // Blank notes are dropped, while the others are printed with their own spacing untouched.
  if (d.St_Note)
    for (const QString& nota : par.Note_Disocc)
      if (!nota.trimmed().isEmpty()) riga(nota);
  riga({});

  carattere("n");
  riga(QStringLiteral("H - DICHIARAZIONE DI RESPONSABILITA' DEL LEGALE RAPPRESENTANTE DELLA SCUOLA"));
  carattere("c");
  riga(QStringLiteral("IL SOTTOSCRITTO, CONSAPEVOLE DELLE CONSEGUENZE CIVILI E PENALI PER COLORO CHE RENDONO "
                      "DICHIARAZIONI FALSE, DICHIARA CHE LE NOTIZIE"));
  riga(QStringLiteral("FORNITE RISPONDONO A VERITA' E CORRISPONDONO A QUANTO ESPOSTO NEI LIBRI CONTABILI. DICHIARA "
                      "INOLTRE CHE LA RETRIBUZIONE CORRISPOSTA,"));
  riga(QStringLiteral("SPECIFICATA NEL QUADRO (E), NON E' INFERIORE A QUELLA SPETTANTE SULLA BASE DI QUANTO PREVISTO "
                      "DAL CONTRATTO NAZIONALE O PROVINCIALE,"));
  riga(QStringLiteral("DI CATEGORIA PER LA QUALIFICA INDICATA AL QUADRO (C)."));
  riga({});

  carattere("n");
  riga(QStringLiteral("Data :") + d.Data_Stampa + QString(20, QLatin1Char(' ')) +
       QStringLiteral("FIRMA E TIMBRO LEGGIBILE DEL LEGALE"));
  riga(QString(36, QLatin1Char(' ')) + QStringLiteral("    RAPPRESENTANTE DELLA SCUOLA    "));
  riga({});
  riga({});
  riga(QString(36, QLatin1Char(' ')) + QString(35, QLatin1Char('_')));
  return p;
}

}  // namespace payroll::unemployment
