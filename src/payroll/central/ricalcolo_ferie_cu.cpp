/*
 * Recomputes the holiday pay of one saved row and sets it beside what the row had paid. The period
 * is cut from fixed positions of the note, and the month's absences are read before the gross pay,
 * because that computation works from the context's day tables. Results are added to the caller's
 * totals, so one totals object can gather several rows. An exception is shown to the user and goes
 * no further.
 */
#include "payroll/central/ricalcolo_ferie_cu.h"

#include "payroll/central/capitoli_cu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

namespace payroll::cedolino_unico {

namespace ricalcolo_ferie_detail {

// A "dd/mm/yyyy" of the note as eight digits year first; empty when it is not a date.
QString Data_Nota_Ferie(const QString& testo) {
  const QDate d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

}  // namespace ricalcolo_ferie_detail

void Ricalcola_Ferie_Riga_Salvata(Contesto_Stipendi& c, const QString& dipendente, const QString& anno_lista,
                                  const QString& mese_lista, const QString& nota, const QVariant& ferie_pagate,
                                  QString& Giorni_Coperti_Mese, Totali_Ferie& totali) {
  namespace P = Riga_Periodo;
  try {
    const int anno = anno_lista.trimmed().toInt();
    const int mese = mese_lista.trimmed().toInt();
    int giorni = 31;
    if (mese == 4 || mese == 6 || mese == 9 || mese == 11)
      giorni = 30;
    else if (mese == 2)
      giorni = Giorni_Del_Mese_CU(anno, 2);
    else if (mese < 1 || mese > 12)
      giorni = 30;
    const QString inizio = ricalcolo_ferie_detail::Data_Nota_Ferie(nota.mid(P::Pos_Inizio, 10));
    const QString fine = ricalcolo_ferie_detail::Data_Nota_Ferie(nota.mid(P::Pos_Fine, 10));
    // With the year first, text order is date order: "20120310" < "20120305" is false, so 5 to 10
    // March passes.
    if (inizio.isEmpty() || fine.isEmpty() || fine < inizio) return;
    Periodo_Servizio p;
    p.dipendente = dipendente;
    p.inizio = inizio;
    p.fine = fine;
    p.qualifica = nota.mid(P::Pos_Qualifica, 2);
    p.ore_contratto = nota.mid(P::Pos_Ore, 5);
    // Without the padding, a field such as "25   " matches the "25" that decides the school order
    // below.
    p.ore_contratto.remove(QLatin1Char(' '));
    p.cattedra = nota.mid(P::Pos_Cattedra, 1);
    short salta = 0;
    Legge_Assenze_Mese(c, salta, dipendente, anno_lista.trimmed(), mese_lista.trimmed(), QString::number(giorni));
    p.correzione_giorni = Correzione_Giorni(Giorni_Coperti_Mese, inizio, fine, anno, mese);
    // The saved row keeps no school order: a "K4" row of 25 hours was one of order "AA".
    p.ordine_scuola = (p.qualifica == QStringLiteral("K4") && p.ore_contratto == QStringLiteral("25"))
                          ? QStringLiteral("AA")
                          : QStringLiteral(" ");
    // The recount is switched on for this computation alone; the caller's setting returns once the
    // call is done.
    const bool ricalcola = c.ricalcola_ferie;
    c.ricalcola_ferie = true;
    const Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(c, p);
    c.ricalcola_ferie = ricalcola;
    totali.Importi_Ferie[1] += r.ferie;
    totali.Giorni_Ferie[1] += r.giorni_ferie;
    // The recomputed figures are already added, so a row that paid no holidays still counts in
    // element 1.
    if (!ferie_pagate.isValid() || ferie_pagate.isNull()) return;
    const double pagate =
        ferie_pagate.typeId() == QMetaType::QString ? Numero_Da_Testo(ferie_pagate.toString()) : ferie_pagate.toDouble();
    if (!(pagate > 0)) return;
    totali.Importi_Ferie[0] += pagate;
    const QString testoGiorni = nota.mid(P::Pos_Giorni_Ferie, P::Lun_Giorni_Ferie);
    // A note with blank days borrows the recomputed ones: if those are 2.5, both elements grow by
    // 2.5.
    const double giorniPagati = testoGiorni.trimmed().isEmpty() ? r.giorni_ferie : Numero_Da_Testo(testoGiorni.trimmed());
    if (giorniPagati > 0) totali.Giorni_Ferie[0] += giorniPagati;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(c.ambiente, QStringLiteral("Ciclo_x_Ricalcolo_Ferie"), e);
  }
}

}  // namespace payroll::cedolino_unico
