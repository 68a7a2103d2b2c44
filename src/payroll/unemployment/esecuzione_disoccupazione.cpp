/*
 * Runs the two unemployment prints over all employees in name order. Each employee is filtered,
 * optionally confirmed by the user, and has the shared day calendar filled and the pay worked out
 * before the form is printed. The DL86 covers one year up to the chosen month; the DS22 repeats
 * the work for three calendar years and gathers the results in a Stato_DS22. Calendario_Anno,
 * Parametri and Anno_Lav are members reused from one employee and year to the next, so the order
 * of the steps matters.
 */
#include "output/dispositivo.h"
#include "payroll/unemployment/assenze.h"
#include "payroll/unemployment/qvststds.h"
#include "payroll/unemployment/retribuzioni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

#include <optional>

namespace payroll::unemployment {

// The DS22 has its own loop; what follows is the DL86 run. It neither builds the month lengths nor
// reads the parameters, so Calendario_Anno and Parametri must already be those of the chosen year.
void QVSTSTDS::EsaminaRecord() {
  if (Tp_st(1).value()) {
    EsaminaRecord_DS22();
    return;
  }
  platform::db::Recordset Dip = ambiente_.connessione().query(
      QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
  const Selezioni s = selezioni();
  // The list counts from 0, the months from 1.
  const int mese = Mese_Sel.listIndex() + 1;
  const QString meseTesto = QString::number(mese).rightJustified(2, QLatin1Char('0'));
  const Periodo periodo = Periodo_Anno(Calendario_Anno, Anno_Sel.text(), mese);
  std::array<bool, 6> giorniLavorati{};
  for (const int i : gg_p_time.indexes()) giorniLavorati[i] = gg_p_time(i).isTicked();
  Anno_Lav = Anno_Sel.text();
  // A day's pay depends only on its month and detail cell in the run's year: computed once for all
  // the employees, again should the choice of the individual pay change meanwhile.
  Tariffe_Voved tariffe(ambiente_);
  // Stays empty until an employee reaches the print, so a run that selects nobody computes no pay.
  std::optional<Paga_Giornaliera_Anno> paga;
  bool pagaConRia = false;
  for (; !Dip.eof(); Dip.moveNext()) {
    // An error in one employee is shown and the run goes on with the next.
    try {
      const Dipendente d{Dip.text(QStringLiteral("fs_dip_id")), Dip.text(QStringLiteral("fs_dip_cogn")),
                         Dip.text(QStringLiteral("fs_dip_nome"))};
      QString Dt_Fi_Tri;
      const Servizi_Anno servizi =
          Filtra_Selezioni(ambiente_, caption(), d, s, periodo, Parametri.Codice_Tesoro(), false, Dt_Fi_Tri);
      // A Salta of 2 ends the whole run, 1 passes over this employee only; Cancel and No in the
      // question below do the same.
      if (servizi.Salta == 2) break;
      if (servizi.Salta == 1) continue;
      if (Pilota.isTicked()) {
        const int risposta = host().messageBox(QStringLiteral("Il Dipendente ") + d.cognome + QLatin1Char(' ') + d.nome +
                                                   QStringLiteral(" soddisfa le selezioni impostate. ") +
                                                   QStringLiteral(" Vuoi Stamparlo ?"),
                                               platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
        if (risposta == platform::mb::Cancel) break;
        if (risposta == platform::mb::No) continue;
      }
      setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + d.cognome.trimmed() + QLatin1Char(' ') +
                    d.nome.trimmed());
      // The grid still holds the previous employee, so it is emptied first. The order then counts:
      // services write on the marked calendar, absences replace only "SS" days, and suspensions
      // take the "SS" days that remain.
      Calendario_Anno.Svuota_Griglie();
      Crea_Giorni_Mesi(Calendario_Anno, Anno_Lav, mese, Giorni_Festivi);
      Tratta_Servizi_Utili(Calendario_Anno, servizi.NrFile, Anno_Lav, giorniLavorati, Parametri.Codice_Tesoro());
      QStringList elenco;
      platform::db::Recordset assenze = Assenze_Dipendente(ambiente_, d.id);
      // Outside the DS22 nothing is added to `elenco`; it is there only because the call needs a
      // list.
      Leggi_Assenze_Dip(ambiente_, Calendario_Anno, assenze, Parametri.Codici_Assenze, periodo, false, Br, elenco);
      // Suspension periods apply only when the filter has left Fl_Ata at 0.
      if (servizi.Fl_Ata == 0) Crea_Giorni_Chiusura(Calendario_Anno, Parametri.Periodi_Sospensione);
      platform::db::Recordset voci = Voci_Dipendente(ambiente_, d.id, Anno_Lav);
      const Retribuzioni_Percepite retribuzioni =
          Esamina_Retrib_Percepite(voci, Anno_Lav, meseTesto, Parametri.Strutture_Escluse);
      // The events handled after each print can change the Incl_Ria box during the run, so its
      // state is compared for each employee and the cached pay is rebuilt when it differs.
      if (!paga || pagaConRia != Incl_Ria.isTicked()) {
        pagaConRia = Incl_Ria.isTicked();
        paga.emplace(tariffe, Anno_Lav, pagaConRia);
      }
      Stampa_ModDL86_88bis(Dip, servizi, retribuzioni, *paga);
      StampatoQualcosa = 1;
      host().doEvents();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
  Dip.close();
}

// Prints one employee's form from the calendar as EsaminaRecord has just left it, so it must run
// before the grids are emptied for the next.
void QVSTSTDS::Stampa_ModDL86_88bis(const platform::db::Recordset& Dip, const Servizi_Anno& servizi,
                                    const Retribuzioni_Percepite& retribuzioni, Paga_Giornaliera_Anno& paga) {
  const auto segnala = [this](const platform::Errore& e) {
    // Error 94 is passed over without a message; any other is shown while the section is prepared.
    if (e.numero() == 94) return;
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + QStringLiteral("Stampa_ModDL86_88bis") +
                          shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                      platform::mb::Critical);
  };
  // The page break comes before a form and not after it, so the first form uses the page already
  // open and no blank page follows the last. The DS22 print shares the same flag.
  if (Primst == 1)
    output::Nuova_Pagina_Dispositivo(ambiente_);
  else
    Primst = 1;
  const Quadro_E quadro =
      Prepara_Quadro_E(Calendario_Anno, retribuzioni, Parametri.Codici_Voci, paga, Br, segnala);
  Dati_DL86 dati;
  dati.anno = Anno_Sel.text();
  dati.Cod_Mec_Scuola = Cod_Mec_Scuola;
  dati.Cod_Fis_Scuola = Cod_Fis_Scuola;
  dati.Data_Stampa = Data_Stampa.text();
  dati.St_Note = St_Note.isTicked();
  dati.Fl_Ata = servizi.Fl_Ata;
  dati.NrFile = servizi.NrFile;
  dati.parametri = &Parametri;
  dati.dipendente = anagrafica(Dip);
  stampaPassi(Righe_DL86_88bis(dati, quadro));
}

// Both forms take their personal data from here. Only the birth date has its own catch; an error
// in any other field goes up to the employee loop, and that form is not printed.
Anagrafica_Dichiarazione QVSTSTDS::anagrafica(const platform::db::Recordset& Dip) {
  Anagrafica_Dichiarazione a;
  a.cognome = Dip.text(QStringLiteral("fs_dip_cogn"));
  a.nome = Dip.text(QStringLiteral("fs_dip_nome"));
  a.codiceFiscale = Dip.text(QStringLiteral("fs_dip_cod_fisc"));
  a.sesso = Dip.text(QStringLiteral("fs_dip_sex"));
  try {
    if (!Dip.isNull(QStringLiteral("fd_dip_dnasc")))
      a.dataNascita = shell::Data_Da_Valore(Dip.value(QStringLiteral("fd_dip_dnasc")));
  } catch (const platform::Errore&) {
    // A birth date that cannot be read prints empty.
  }
  a.comuneNascita = Leggi_Id_Comune(Dip.text(QStringLiteral("fs_dip_cnasc_id")), a.cognome);
  a.indirizzo = Dip.text(QStringLiteral("fs_dip_res_via"));
  a.comuneResidenza = Leggi_Id_Comune(Dip.text(QStringLiteral("fs_dip_res_comune")), a.cognome);
  return a;
}

// Each employee is filtered twice: once over the 24-month window to decide whether to print at
// all, then year by year to gather the data. `stato` is new for each employee and collects the
// three years before the form is printed.
void QVSTSTDS::EsaminaRecord_DS22() {
  platform::db::Recordset Dip = ambiente_.connessione().query(
      QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
  const Selezioni s = selezioni();
  const QString annoScelto = Anno_Sel.text();
  const int Y = annoScelto.toInt();
  const int meseScelto = Mese_Sel.listIndex() + 1;
  std::array<bool, 6> giorniLavorati{};
  for (const int i : gg_p_time.indexes()) giorniLavorati[i] = gg_p_time(i).isTicked();
  const auto segnalaAnno = [this](const platform::Errore& e) {
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + QStringLiteral("Elabora_Anno") +
                          shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                      platform::mb::Critical);
  };
  Tariffe_Voved tariffe(ambiente_);
  // A break inside the loop over the years leaves only that loop; this flag carries the stop out
  // to the employees.
  bool fine = false;
  for (; !Dip.eof() && !fine; Dip.moveNext()) {
    try {
      const Dipendente d{Dip.text(QStringLiteral("fs_dip_id")), Dip.text(QStringLiteral("fs_dip_cogn")),
                         Dip.text(QStringLiteral("fs_dip_nome"))};
      Stato_DS22 stato;
      // The 24 months that end with the chosen month.
      Crea_Tot_Giorni_Mesi(Calendario_Anno, annoScelto);
      // The lengths were just rebuilt for the chosen year because the previous employee's loop may
      // have left those of another.
      Periodo finestra = Periodo_Anno(Calendario_Anno, annoScelto, meseScelto);
      // Going to the following month before taking off two years gives the first day of the
      // window: for March 2023, 01/04/2023 becomes 01/04/2021, so the window runs to the end of
      // March 2023. December passes into January of the next year by itself.
      const QDate inizio = QDate(Y, meseScelto, 1).addMonths(1).addYears(-2);
      finestra.Dt_In_R = inizio.toString(QStringLiteral("yyyyMMdd"));
      finestra.Dt_In_D = inizio.toString(QStringLiteral("dd/MM/yyyy"));
      const Servizi_Anno primo =
          Filtra_Selezioni(ambiente_, caption(), d, s, finestra, Parametri.Codice_Tesoro(), true, stato.Dt_Fi_Tri);
      if (primo.Salta == 2) break;
      if (primo.Salta == 1) continue;
      if (Pilota.isTicked()) {
        const int risposta = host().messageBox(QStringLiteral("Il Dipendente ") + d.cognome + QLatin1Char(' ') + d.nome +
                                                   QStringLiteral(" soddisfa le selezioni impostate. ") +
                                                   QStringLiteral(" Vuoi Stamparlo ?"),
                                               platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
        if (risposta == platform::mb::Cancel) break;
        if (risposta == platform::mb::No) continue;
      }
      setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + d.cognome.trimmed() + QLatin1Char(' ') +
                    d.nome.trimmed());
      Prepara_Ultimo_Trimestre(stato, Calendario_Anno);
      // Compared as text, year against year; an empty date also counts as earlier and stops here.
      if (stato.Dt_Fi_Tri.left(4) < annoScelto) {
        host().messageBox(QStringLiteral("Il Dipendente selezionato non ha servizi nell'anno ") + annoScelto +
                              QStringLiteral(". Impossibile continuare"),
                          platform::mb::Information, caption());
        continue;
      }
      // Starts from the window's value and is replaced by each year that has services, so the most
      // recent such year decides.
      int Fl_Ata = primo.Fl_Ata;
      // For 2023 the years are 2021, 2022 and 2023. Each pass reuses the same calendar and
      // parameters, so what the form needs must be in `stato` before the next pass begins.
      for (int An = 0; An <= 2; ++An) {
        Anno_Lav = QString::number(Y - 2 + An);
        Crea_Tot_Giorni_Mesi(Calendario_Anno, Anno_Lav);
        // If the parameters of a year cannot be had, the whole run ends, not just this employee.
        if (!leggi_Parametri_Area(Anno_Lav)) {
          fine = true;
          break;
        }
        // The first two years are taken whole; only the last stops at the chosen month.
        const int mese = An == 2 ? meseScelto : 12;
        const Periodo periodo = Periodo_Anno(Calendario_Anno, Anno_Lav, mese);
        const Servizi_Anno servizi =
            Filtra_Selezioni(ambiente_, caption(), d, s, periodo, Parametri.Codice_Tesoro(), false, stato.Dt_Fi_Tri);
        if (servizi.Salta == 2) {
          fine = true;
          break;
        }
        // Here 1 does not drop the employee: the empty year is recorded in `stato` and the next
        // one is examined.
        if (servizi.Salta == 1) {
          Anno_Senza_Servizi(stato, Br);
          continue;
        }
        if (!servizi.NrFile.isEmpty()) Fl_Ata = servizi.Fl_Ata;
        // The date at position 40 is put in front with the year first, so sorting the entries as
        // text sorts them by date: 05/09/2022 gives the prefix "20220905".
        for (const QString& e : servizi.NrFile) stato.Servizi_Ordinati << shell::RovesciaData(e.mid(40, 10)) + e;
        Calendario_Anno.Svuota_Griglie();
        Crea_Giorni_Mesi(Calendario_Anno, Anno_Lav, mese, Giorni_Festivi);
        Tratta_Servizi_Utili(Calendario_Anno, servizi.NrFile, Anno_Lav, giorniLavorati, Parametri.Codice_Tesoro());
        platform::db::Recordset assenze = Assenze_Dipendente(ambiente_, d.id);
        // The list grows over the three years. An absence that crosses New Year is cut by each
        // year's period and can give a row in both.
        Leggi_Assenze_Dip(ambiente_, Calendario_Anno, assenze, Parametri.Codici_Assenze, periodo, true, Br,
                          stato.Elenco_Assenze);
        Tratta_Servizi_X_DS22(stato, Calendario_Anno, servizi.NrFile, An);
        platform::db::Recordset voci = Voci_Dipendente(ambiente_, d.id, Anno_Lav);
        const Retribuzioni_Percepite retribuzioni = Esamina_Retrib_Percepite(
            voci, Anno_Lav, QString::number(mese).rightJustified(2, QLatin1Char('0')), Parametri.Strutture_Escluse);
        Elabora_Anno(stato, Calendario_Anno, retribuzioni, Parametri.Codici_Voci, tariffe, Anno_Lav, annoScelto, Br,
                     Incl_Ria.isTicked(), segnalaAnno);
      }
      // Leaves before printing, so an employee whose years were interrupted gets no partial form.
      if (fine) break;
      Stampa_Mod_DS22(Dip, stato, Fl_Ata);
      StampatoQualcosa = 1;
      host().doEvents();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
  // The loop over the years has changed this member; it goes back to the chosen year for whatever
  // runs next.
  Anno_Lav = annoScelto;
  Dip.close();
}

// Prints the main form, then the warning, then the supplement if chosen, all from the same
// `stato`.
void QVSTSTDS::Stampa_Mod_DS22(const platform::db::Recordset& Dip, Stato_DS22& stato, int Fl_Ata) {
  if (Primst == 1)
    output::Nuova_Pagina_Dispositivo(ambiente_);
  else
    Primst = 1;
  Dati_DS22 dati;
  dati.anno = Anno_Sel.text();
  dati.Cod_Mec_Scuola = Cod_Mec_Scuola;
  dati.Cod_Fis_Scuola = Cod_Fis_Scuola;
  dati.Data_Stampa = Data_Stampa.text();
  dati.Br = Br;
  dati.St_Note = St_Note.isTicked();
  dati.Fl_Ata = Fl_Ata;
  dati.parametri = &Parametri;
  dati.dipendente = anagrafica(Dip);
  stampaPassi(Righe_DS22(dati, stato));
  // With 31 rows or more, the message gives the last day of the thirtieth, index 29. Position 11
  // skips the ten characters of the first day and a separator of one character, so a longer `Br`
  // would shift the date.
  if (stato.Elenco_Assenze.size() > 30)
    host().messageBox(QStringLiteral("Attenzione, per il dipendente in Esame occorre allegare un certificato per le "
                                     "assenze successive al ") +
                          stato.Elenco_Assenze[29].mid(11, 10) + QLatin1Char('.'),
                      platform::mb::Critical);
  // The supplement follows the main form, so it needs a new page each time, without the first-page
  // test.
  if (Ds22Int.isTicked()) {
    output::Nuova_Pagina_Dispositivo(ambiente_);
    stampaPassi(Righe_DS22_Integrativo(dati, stato));
  }
}

}  // namespace payroll::unemployment
