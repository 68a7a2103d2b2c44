// The closing block of a printed liquidation run: the flow's name and its variations, the
// summary of the withholdings by staff kind, the amounts to pay with the F24 form and the date.

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "platform/ambiente/ambiente.h"

#include <cmath>

namespace payroll::liquidations {

namespace {

// The value is fixed to two decimals with a point as the mark, whatever the system's locale,
// before the shared formatting receives it.
QString importoChiusura(QVSTEXLI& f, double valore, int larghezza) {
  return output::FormattaStringa(f.ambiente(), QString::number(valore, 'f', 2), 2, larghezza);
}

// An index below 0 means nothing is selected; the list is then not asked for an entry and the text
// is empty.
QString sceltaChiusura(const platform::ComboBox& lista) {
  return lista.listIndex() < 0 ? QString() : lista.list(lista.listIndex());
}

}  // namespace

// Gives what is missing to the next euro when the cents are 50 or more, else 0: 12.34 gives 0,
// 12.50 gives 0.50 and 12.75 gives 0.25. The sign is dropped, so -12.75 gives 0.25 as well.
double Arrotondamento_Dm10(double importo) {
  // Rounding comes before the remainder because a product such as 0.29 * 100 falls just under 29,
  // and cutting it off would lose a cent.
  const qint64 centesimi = std::llround(std::abs(importo) * 100.0) % 100;
  if (centesimi <= 49) return 0.0;
  return double(100 - centesimi) / 100.0;
}

// What is printed depends on the mode: the flow's name in two of them, the notes on moved items
// and the summaries in the prospect only, the print date in all. The run's state is changed on the
// way (headings, `Cr` and the F24 total), so a second call on the same run would add the rounding
// to the total again.
void Stampa_Fine_Pagina_Liquidazioni(QVSTEXLI& f) {
  Stato_Run_Liquidazioni& s = f.Stato;
  const QString P =
      output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br : QString();
  // Taking the line by value lets the calls below pass temporaries, while Stampa_Riga receives a
  // string of its own.
  const auto stampa = [&f](QString riga) { f.Stampa_Riga(riga); };
  const QString modo = f.Modo_Esecuzione();
  if (modo == Modo_Spt) stampa(P + QStringLiteral("Nome del flusso:") + f.File_XML.text());
  if (modo == Modo_Prospetto) {
    stampa(P + QStringLiteral("Nome del flusso:") + f.File_XML.text() +
           QStringLiteral(". Numero Progressivo Sidi: _______________________ data: ______________________ ora: "
                          "_______________"));
    // Two first entries give 0 + 0 and two lists without a selection give -1 + -1, so neither
    // prints the note; 2 and 0 do.
    if (f.Lista_Liq_Sidi.listIndex() + f.Lista_Liq_FI.listIndex() > 0)
      stampa(P + QStringLiteral("Le liquidazioni di tipo <") + sceltaChiusura(f.Lista_Liq_Sidi) +
             QStringLiteral("> sono state riportate su Sidi come <") + sceltaChiusura(f.Lista_Liq_FI) +
             QStringLiteral(">."));
    // The second test keeps the note out when no target month is selected, a case the comparison
    // alone would take for a move.
    if (f.Da_Mese_Sel.listIndex() != f.Sposta_Su_Mese.listIndex() && f.Sposta_Su_Mese.listIndex() >= 0)
      stampa(P + QStringLiteral("Le liquidazioni sopra indicate sono state spostate su Sidi dal mese di <") +
             sceltaChiusura(f.Da_Mese_Sel) + QStringLiteral("> al mese di <") + sceltaChiusura(f.Sposta_Su_Mese) +
             QStringLiteral(">."));
    if (f.St_Totali.isTicked()) {
      // The summaries start a page whose heading has no column titles.
      s.Cr = 0;
      // Cleared in the run's own state, not in a copy, so these rows stay blank after this block
      // until something fills them again.
      s.Righe_Intestazione[5].clear();
      s.Righe_Intestazione[6].clear();
      s.Righe_Intestazione[7].clear();
      stampa(P + QStringLiteral("RIEPILOGO SPESA PROGETTO/ATTIVITA' ______________________________"));
      stampa(P + QStringLiteral("*********TIPO RITENUTA***********PERSONALE DOCENTE               PERSONALE A.T.A.  "
                                "              ESTRANEI AMMINISTRAZIONE        "));
      // The empty first caption makes the index equal to the row number `r`; row 0 of the figures
      // is the total, printed separately below.
      static const char* const didascalie[] = {
          "",
          "NT - Netto da Pagare............:",
          "RD - Ritenute Pre.li Carico Dip.:",
          "ER - Ritenute Erariali..........:",
          "EX - Ritenute Extra Erariali....:",
          "SI - Ritenute Sindacali.........:",
          "RI - Ritenute IRAP..............:",
          "RI - Ritenute INPDAP Car.Stato..:",
          "RI - Ritenute INPS..............:",
          "RI - Ritenute INAIL.............:",
          "RI - Ritenute ESPERO............:",
      };
      // The first index is the staff kind in the order of the column titles (1 teachers, 2 A.T.A.,
      // 3 outsiders), the second the row.
      const auto& p = s.Progressivi_Mod_M;
      for (std::size_t r = 1; r <= 10; ++r) {
        const double a = p[1][r], b = p[2][r], c = p[3][r];
        if (a + b + c == 0) continue;
        QString riga = P + QString::fromLatin1(didascalie[r]);
        for (std::size_t k = 1; k <= 3; ++k) {
          // A figure of 12 characters and its 20 of account blanks make a column of 32, the same
          // width as the spaces of an empty one, so later columns stay aligned.
          riga += p[k][r] != 0 ? importoChiusura(f, p[k][r], 12) + QStringLiteral(" - Conto ___ ___ ___")
                               : QString(32, QLatin1Char(' '));
          // For IRAP, INPDAP and INPS the sum of the two staff kinds takes the place of the
          // outsiders' column, hence only when that one is 0: 100 and 50 print a total of 150.
          if (k == 2 && r >= 6 && r <= 8 && c == 0 && a != 0 && b != 0)
            riga += QStringLiteral(" Totale:") + importoChiusura(f, a + b, 12);
        }
        // Removes the blanks left by empty columns at the end of the row.
        stampa(riga.trimmed());
      }
      // Withholdings are the total less the net pay of row 1: 1000 in all with 700 net gives 300.
      const auto rigaTotale = [&](const char* didascalia, bool ritenute) {
        QString riga = P + QString::fromLatin1(didascalia);
        for (std::size_t k = 1; k <= 3; ++k)
          riga += p[k][0] != 0 ? importoChiusura(f, ritenute ? p[k][0] - p[k][1] : p[k][0], 12) +
                                     QString(20, QLatin1Char(' '))
                               : QString(32, QLatin1Char(' '));
        stampa(riga);
      };
      rigaTotale("RR - Totale Ritenute............:", true);
      rigaTotale("TT - Totale Generale della Spesa:", false);
      stampa(P + QStringLiteral("**************RIEPILOGO PER TIPO TRIBUTO SU F24****************"));
      static const char* const tributi[] = {
          "",
          "SEZIONE ERARIO    100E - Erario dello Stato.......:",
          "SEZIONE ERARIO    104E - Ritenuta di Acconto......:",
          "SEZIONE INPS      DM10 - Contributo Disoccupazione:",
          "SEZIONE INPS      CXX  - Contributi Previd.li.....:",
          "SEZIONE REGIONI   380E - IRAP Regionale...........:",
          "SEZIONE REGIONI   381E - Addizionale Regionale....:",
          "SEZIONE ENTI LOC. 384E - Addizionale Comunale.....:",
          "SEZIONE INAIL          - Contributi Inail.........:",
          "SEZIONE ALTRIENTI P151 - INPDAP Fondo Pensioni....:",
          "SEZIONE ALTRIENTI P751 - INPDAP TFR...............:",
          "SEZIONE ALTRIENTI P951 - INPDAP Fondo Credito.....:",
      };
      // Slots 1 to 11 match the captions above and slot 0 holds the grand total, so twelve must
      // exist before the loop reads them.
      if (s.Totali_F24.size() < 12) s.Totali_F24.resize(12, 0.0);
      const QString sotto66(66, QLatin1Char('_'));
      const auto dettaglio = [&](const QStringList& nomi, const std::vector<double>& importi) {
        for (qsizetype i = 0; i < nomi.size(); ++i) {
          // The names are expected without gaps: the first empty one ends the list. A name with no
          // matching amount prints 0.
          if (nomi[i].isEmpty()) break;
          stampa(P + QString(25, QLatin1Char(' ')) + QStringLiteral("- ") +
                 (nomi[i] + QString(37, QLatin1Char(' '))).left(37) + QLatin1Char(':') +
                 importoChiusura(f, std::size_t(i) < importi.size() ? importi[std::size_t(i)] : 0.0, 10) +
                 QLatin1Char(' ') + QString(54, QLatin1Char('_')));
        }
      };
      for (std::size_t e = 1; e <= 11; ++e) {
        const double importo = s.Totali_F24[e];
        if (importo == 0) continue;
        stampa(P + QString::fromLatin1(tributi[e]) + importoChiusura(f, importo, 12) + QLatin1Char(' ') + sotto66);
        // Only the DM10 row is rounded: 120.60 prints a further line of 0.40.
        if (e == 3) {
          // Computed on the number: the amount rounds up to the next euro from 50 cents.
          const double arrotondamento = Arrotondamento_Dm10(importo);
          if (arrotondamento != 0) {
            stampa(P + QStringLiteral("SEZIONE INPS      DM10 - Contr. DS Arrotondamento.:") +
                   importoChiusura(f, arrotondamento, 12) + QLatin1Char(' ') + sotto66);
            // Must come before the grand total is printed, so that the total includes the rounding
            // line.
            s.Totali_F24[0] += arrotondamento;
          }
        } else if (e == 6) {
          // These lines break down the amount just printed, so they are not added to the total.
          dettaglio(s.Regioni_F24, s.Importi_Regioni_F24);
        } else if (e == 7) {
          dettaglio(s.Comuni_F24, s.Importi_Comuni_F24);
        }
      }
      // The caption is printed even when the total is 0, with the amount left out.
      stampa(P + QStringLiteral("TOTALE DA VERSARE CON MOD. F24 ON LINE............:") +
             (s.Totali_F24[0] != 0 ? importoChiusura(f, s.Totali_F24[0], 12) : QString()));
    }
  }
  stampa(P + QStringLiteral("Data di Stampa:") + f.Data_Stampa.text());
}

}  // namespace payroll::liquidations
