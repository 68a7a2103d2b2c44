#include "output/dispositivo.h"
#include "payroll/unemployment/assenze.h"
#include "payroll/unemployment/qvststds.h"
#include "payroll/unemployment/retribuzioni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/messaggi.h"

namespace payroll::unemployment {

void QVSTSTDS::EsaminaRecord() {
  platform::db::Recordset Dip = ambiente_.connessione().query(
      QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
  const Selezioni s = selezioni();
  const int mese = Mese_Sel.listIndex() + 1;
  const QString meseTesto = QString::number(mese).rightJustified(2, QLatin1Char('0'));
  const Periodo periodo = Periodo_Anno(Calendario_Anno, Anno_Sel.text(), mese);
  std::array<bool, 6> giorniLavorati{};
  for (const int i : gg_p_time.indexes()) giorniLavorati[i] = gg_p_time(i).isTicked();
  Anno_Lav = Anno_Sel.text();
  for (; !Dip.eof(); Dip.moveNext()) {
    try {
      const Dipendente d{Dip.text(QStringLiteral("fs_dip_id")), Dip.text(QStringLiteral("fs_dip_cogn")),
                         Dip.text(QStringLiteral("fs_dip_nome"))};
      QString Dt_Fi_Tri;
      const Servizi_Anno servizi =
          Filtra_Selezioni(ambiente_, caption(), d, s, periodo, Parametri.Codice_Tesoro(), false, Dt_Fi_Tri);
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
      Calendario_Anno.Svuota_Griglie();
      Crea_Giorni_Mesi(Calendario_Anno, Anno_Lav, mese, Giorni_Festivi);
      Tratta_Servizi_Utili(Calendario_Anno, servizi.NrFile, Anno_Lav, giorniLavorati, Parametri.Codice_Tesoro());
      QStringList elenco;
      platform::db::Recordset assenze = Assenze_Dipendente(ambiente_, d.id);
      Leggi_Assenze_Dip(ambiente_, Calendario_Anno, assenze, Parametri.Codici_Assenze, periodo, false, Br, elenco);
      if (servizi.Fl_Ata == 0) Crea_Giorni_Chiusura(Calendario_Anno, Parametri.Periodi_Sospensione);
      platform::db::Recordset voci = Voci_Dipendente(ambiente_, d.id);
      const Retribuzioni_Percepite retribuzioni =
          Esamina_Retrib_Percepite(voci, Anno_Lav, meseTesto, Parametri.Strutture_Escluse);
      Stampa_ModDL86_88bis(Dip, servizi, retribuzioni);
      StampatoQualcosa = 1;
      host().doEvents();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
  Dip.close();
}

void QVSTSTDS::Stampa_ModDL86_88bis(const platform::db::Recordset& Dip, const Servizi_Anno& servizi,
                                    const Retribuzioni_Percepite& retribuzioni) {
  const auto segnala = [this](const platform::Errore& e) {
    if (e.numero() == 94) return;
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + QStringLiteral("Stampa_ModDL86_88bis") +
                          shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                      platform::mb::Critical);
  };
  if (Primst == 1)
    output::Nuova_Pagina_Dispositivo(ambiente_);
  else
    Primst = 1;
  Tariffe_Voved tariffe(ambiente_);
  const Quadro_E quadro = Prepara_Quadro_E(Calendario_Anno, retribuzioni, Parametri.Codici_Voci, tariffe, Anno_Lav, Br,
                                           Incl_Ria.isTicked(), segnala);
  Dati_DL86 dati;
  dati.anno = Anno_Sel.text();
  dati.Cod_Mec_Scuola = Cod_Mec_Scuola;
  dati.Cod_Fis_Scuola = Cod_Fis_Scuola;
  dati.Data_Stampa = Data_Stampa.text();
  dati.St_Note = St_Note.isTicked();
  dati.Fl_Ata = servizi.Fl_Ata;
  dati.NrFile = servizi.NrFile;
  dati.parametri = &Parametri;
  Anagrafica_Dichiarazione& a = dati.dipendente;
  a.cognome = Dip.text(QStringLiteral("fs_dip_cogn"));
  a.nome = Dip.text(QStringLiteral("fs_dip_nome"));
  a.codiceFiscale = Dip.text(QStringLiteral("fs_dip_cod_fisc"));
  a.sesso = Dip.text(QStringLiteral("fs_dip_sex"));
  try {
    if (!Dip.isNull(QStringLiteral("fd_dip_dnasc")))
      a.dataNascita = shell::Data_Da_Valore(Dip.value(QStringLiteral("fd_dip_dnasc")));
  } catch (const platform::Errore& e) {
    segnala(e);
  }
  a.comuneNascita = Leggi_Id_Comune(Dip.text(QStringLiteral("fs_dip_cnasc_id")), a.cognome);
  a.indirizzo = Dip.text(QStringLiteral("fs_dip_res_via"));
  a.comuneResidenza = Leggi_Id_Comune(Dip.text(QStringLiteral("fs_dip_res_comune")), a.cognome);
  stampaPassi(Righe_DL86_88bis(dati, quadro));
}

}  // namespace payroll::unemployment
