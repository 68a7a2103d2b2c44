/*
 * Works out a supply teacher's pay for one month and turns it into rows of the window's list.
 * Calcoli_X_Stipendi copies the window's settings into a context, has the absences and services
 * read into period lines, shows those lines for confirmation and then feeds them to the row fields
 * one period at a time. The period lines stay in the window's Righe_Periodi, so the confirmation,
 * the width check and the insertion work on the same text. The holiday recount runs before the
 * month is read, because its year totals are settled against the month's periods.
 */
#include "payroll/central/calcoli_stipendi_cu.h"

#include "output/list_rec.h"
#include "output/memo_letture.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/ricalcolo_ferie_cu.h"
#include "payroll/central/righe_dip_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace payroll::cedolino_unico {

namespace calcoli_stipendi_detail {

// Both the month's computation and the recount of a saved row build their context here, so they
// work from the same window settings.
Contesto_Stipendi Contesto_Da_Finestra(QVSTGECU& f) {
  Contesto_Stipendi c(f.ambiente());
  c.parametri = f.Stipendi;
  c.anno_lista = f.T_Sel0.text();
  c.mese_lista = f.T_Sel1.text();
  c.ricalcola_ferie = f.Ricalcola_Ferie.isTicked();
  return c;
}

// The saved rows of the teacher's year walked through the holiday recount.
void Ricalcolo_Ferie_Anno(QVSTGECU& f, const QString& codice, Totali_Ferie& totali) {
  // The covered-days text is passed on by reference, so the days one saved row marks are there
  // when the next row is counted.
  Ricalcola_Ferie_Righe_Dip(f, codice, [&](short&, int, const Riga_Salvata_CU& riga, QString& coperti) {
    Ciclo_x_Ricalcolo_Ferie(f, codice, riga.lista().anno, riga.lista().mese, riga.nota.value_or(QString()),
                            riga.ferie_pagate, coperti, totali);
  });
}

}  // namespace calcoli_stipendi_detail

// The length of this title is also handed to the confirmation dialog as the line width, so a
// column changed here must change equally in Riga_Conferma_Periodo.
QString Titolo_Conferma_Periodi() {
  return QStringLiteral("|Qu|Serv. Dal |Serv. Al  |Gp|Gr|Ore  |C|Stipend|Ind.I.S|Ind.V.C|13^Mens|As.N.Fa|Ferie M|G.Fe.|");
}

QString Riga_Conferma_Periodo(const QString& riga, const std::array<int, 6>& voci, bool calcola_ferie) {
  const QString zero = QStringLiteral("      0|");
  // mid() returns fewer characters when it runs past the end of a text, so a short line is padded
  // first; otherwise its columns would shift left under the title.
  const QString r = riga.leftJustified(Riga_Periodo::Lunghezza, QLatin1Char(' '));
  // The widths add up to the title's 94: 40 characters here, five items of 8 with their bar, and
  // 14 for the two holiday columns.
  QString linea = r.mid(18, 40);
  // Every amount shows the last seven characters of its field.
  for (int k = 0; k < 5; ++k)
    linea += voci[static_cast<size_t>(k)] == 1 ? r.mid(Riga_Periodo::Pos_Importo_1 + Riga_Periodo::Passo_Importi * k + 3, 8)
                                               : zero;
  linea += calcola_ferie ? r.mid(116, 13) + QLatin1Char('|') : QStringLiteral("      0|    0|");
  return linea;
}

void Ciclo_x_Ricalcolo_Ferie(QVSTGECU& f, const QString& dipendente, const QString& anno_lista,
                             const QString& mese_lista, const QString& nota, const QVariant& ferie_pagate,
                             QString& Giorni_Coperti_Mese, Totali_Ferie& totali) {
  Contesto_Stipendi c = calcoli_stipendi_detail::Contesto_Da_Finestra(f);
  Ricalcola_Ferie_Riga_Salvata(c, dipendente, anno_lista, mese_lista, nota, ferie_pagate, Giorni_Coperti_Mese, totali);
}

void Calcoli_X_Stipendi(QVSTGECU& f, short& salta, const QString& codice) {
  namespace P = Riga_Periodo;
  salta = 0;
  platform::Ambiente& ambiente = f.ambiente();
  platform::Host& host = f.host();
  try {
    const QString mese = f.T_Sel30.text().trimmed();
    const QString anno = f.T_Sel31.text().trimmed();
    if (shell::Valore_Iniziale(mese) == 0 || shell::Valore_Iniziale(anno) == 0) {
      host.messageBox(QStringLiteral("Occorre impostare il mese e l'anno di servizio"), platform::mb::Critical);
      salta = 2;
      return;
    }
    // One computation reads the salary tables once.
    output::Memo_Letture::Corsa corsa(ambiente);
    Contesto_Stipendi c = calcoli_stipendi_detail::Contesto_Da_Finestra(f);
    const bool calcolaFerie = f.Calcola_Ferie.isTicked();
    const bool ricalcolaFerie = calcolaFerie && f.Ricalcola_Ferie.isTicked();
    Totali_Ferie totali;
    if (f.Ricalcola_Ferie.isTicked()) calcoli_stipendi_detail::Ricalcolo_Ferie_Anno(f, codice, totali);
    const int m = mese.toInt();
    // April, June, September and November have 30 days; February depends on the year, so it is
    // asked of Giorni_Del_Mese_CU.
    const int giorni = (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : (m == 2 ? Giorni_Del_Mese_CU(anno.toInt(), 2) : 31);
    short s = 0;
    Legge_Assenze_Mese(c, s, codice, anno, mese, QString::number(giorni));
    bool senzaQualifica = false;
    QStringList righe;
    Legge_Servizi_Mese(c, salta, codice, anno, mese, giorni, righe, senzaQualifica);
    f.Righe_Periodi = righe;
    if (salta == 1) {
      if (f.Caricamento_Da_Servizi == 0)
        host.messageBox(QStringLiteral("Il Supplente Indicato non ha su voved servizi retribuiti dalla Scuola nel mese ") +
                            f.T_Sel30.text() + QLatin1Char('/') + f.T_Sel31.text(),
                        platform::mb::Critical);
      return;
    }
    // Element 0 holds the number of periods as text and the lines follow from element 1. An empty
    // list gives an empty text, hence 0 periods, and the loops below do nothing.
    const int periodi = f.Righe_Periodi.value(0).trimmed().toInt();
    const std::array<int, 6>& voci = f.Stipendi.Voci_Da_Calcolare;
    QString lista = Titolo_Conferma_Periodi();
    for (int n = 1; n <= periodi; ++n) {
      QString& riga = f.Righe_Periodi[n];
      if (ricalcolaFerie) {
        // The holiday balance of the year goes on the last period alone. With 100 already paid, 80
        // matured by the saved rows and two periods of 30 and 25, the matured total reaches 135:
        // the first period is blanked and the last shows 35. Had 150 been paid, the amount would
        // stop at 0. The lines are changed in place, so the later loops see the balance.
        totali.Importi_Ferie[1] += Numero_Da_Testo(P::Importo(riga, 5));
        totali.Giorni_Ferie[1] += Numero_Da_Testo(P::Giorni_Ferie(riga));
        if (n < periodi) {
          riga = P::Con_Giorni_Ferie(P::Con_Importo(riga, 5, QString()), QString());
        } else {
          const double importo = std::max(0.0, totali.Importi_Ferie[1] - totali.Importi_Ferie[0]);
          riga = P::Con_Importo(riga, 5, P::Testo_Importo(importo));
          riga = P::Con_Giorni_Ferie(riga, P::Testo_Importo(totali.Giorni_Ferie[1] - totali.Giorni_Ferie[0]));
        }
      }
      lista += Riga_Conferma_Periodo(riga, voci, calcolaFerie);
    }
    // A period whose qualification is blank has no reference hours: it was left out.
    if (senzaQualifica)
      host.messageBox(QStringLiteral("Attenzione!!! Si presume che la qualifica indicata su una o più nomine che "
                                     "seguono non sia Correta"),
                      platform::mb::Information, f.caption());
    // A value wider than the list's quantity fields would reach the row cut.
    for (int n = 1; n <= periodi; ++n) {
      for (int k = 0; k < 6; ++k) {
        // Items 0 to 4 follow their own switch, while item 5, the holiday pay, follows the tick
        // box. The insertion loop uses the same test, so an item that will not be inserted cannot
        // block the list.
        const bool usata = k < 5 ? voci[static_cast<size_t>(k)] == 1 : calcolaFerie;
        if (usata && P::Importo(f.Righe_Periodi[n], k).size() > Riga_Lista_CU::Lun_Colonna) {
          host.messageBox(QStringLiteral("Attenzione!! L'importo calcolato per <") + f.Des_Dip.caption() +
                              QStringLiteral("> supera le 7 cifre della colonna e non può essere riportato sulla lista"),
                          platform::mb::Information, f.caption());
          // This check comes before the confirmation and the first insertion, so one value too
          // wide keeps all the periods off the list.
          salta = 1;
          return;
        }
      }
    }
    shell::Globali& g = shell::globali(ambiente);
    g.Modo_Chiamata = QStringLiteral("16");
    g.Par_Dialogo = QString::number(Titolo_Conferma_Periodi().size());
    // The name is padded or cut to exactly 30 characters, so the title and the period lines start
    // at a fixed position.
    g.Valore_Lista = f.Des_Dip.caption().leftJustified(30, QLatin1Char(' '), true) + lista;
    f.Caricamento_In_Corso = 1;
    {
      // The block destroys the dialog before its answer is read. The answer comes back in
      // Valore_Lista, the same global that carried the lines in, and an empty text means refused.
      output::List_Rec picker(ambiente);
      host.showModal(picker);
    }
    f.Caricamento_In_Corso = 0;
    if (g.Valore_Lista.isEmpty()) {
      salta = 1;
      return;
    }
    // Ins_Righe_Periodi_Su_Lista
    for (int n = 1; n <= periodi; ++n) {
      const QString& riga = f.Righe_Periodi[n];
      for (int k = 0; k < 6; ++k) {
        const bool usata = k < 5 ? voci[static_cast<size_t>(k)] == 1 : calcolaFerie;
        f.R_Com(2 + k).setText(usata ? P::Importo(riga, k) : QStringLiteral("0"));
      }
      // Each row's amount is its own: a row whose quantities are all 0 does not keep the last one's.
      f.R_Com10.setText(QStringLiteral("0"));
      // The amount is worked out from the fields just filled, so this must follow the loop above
      // and precede the insertion.
      f.Calcola_Importo_Riga();
      // A refused row ends the loop but not the procedure: the selection, the clearing and the
      // total below still run.
      if (!f.Ins_Riga_Su_Lista(n)) break;
    }
    f.List_Comp.setListIndex(f.List_Comp.listCount() - 1);
    f.Azzera_Riga();
    f.Calcola_Totale_Lista();
    f.R_Com0.setEnabled(true);
    if (f.R_Com0.isAvailable()) f.R_Com0.setFocus();
  } catch (const std::exception& e) {
    // An exception inside the dialog skips the normal reset, so the flag is lowered here too.
    f.Caricamento_In_Corso = 0;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Calcoli_X_Stipendi"), e);
  }
}

}  // namespace payroll::cedolino_unico
