#include "payroll/tfr_details/scstgtfr.h"

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/long_work.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace payroll::tfr_details {

namespace {

const QString kSepVoceTfr = QStringLiteral(" - ");

void righeRichiesteTfr(const platform::db::Recordset& rs) {
  if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
}

}  // namespace

SCSTGTFR::SCSTGTFR(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("SCSTGTFR"), QStringLiteral("GENERAZIONE DETTAGLI PER TFR")),
      Prospetto(ambiente),
      ambiente_(ambiente) {
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  collegaEventi();
}

SCSTGTFR::~SCSTGTFR() = default;

void SCSTGTFR::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = QStringLiteral("405");
    database = true;
    shell::leggi_Parametri_Generali(ambiente_);
    Cod_Mec_Scuola = g.Cod_Mec_Scuola;
    Cod_Fis_Scuola = g.Cod_Fis_Scuola;
    Prospetto.leggi_Parametri_Area();
    // The listing always prints with its own widths.
    Prospetto.Imposta_Lunghezze_Predefinite();

    caricamento_ = true;
    dstampa(1).setValue(true);
    No_Cnt.setValue(1);
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    Anno_Sc2.setText(QString::number(g.Anno_Scol_Selezionato.toInt() + 1));
    Anno_Sc1.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    Da_Dt.setText(QStringLiteral("01/09/") + Anno_Sc1.text());
    A_Dt.setText(QStringLiteral("31/08/") + Anno_Sc2.text());
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Incl_Ria.setValue(0);
    Riduci_CIA.setValue(0);
    caricamento_ = false;

    Leggi_Scuole_Istituto();
    Leggi_Qual_Retrib();
    Leggi_Tipi_Nomine();
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

void SCSTGTFR::collegaEventi() {
  for (const int i : dstampa.indexes()) {
    dstampa(i).onClick = [this, i] { Clic_dstampa(i); };
    dstampa(i).onLostFocus = [this] { setStatusText(QString()); };
  }
  Da_Dt.onGotFocus = [this] { Da_Dt.selectAll(); };
  A_Dt.onGotFocus = [this] { A_Dt.selectAll(); };
  shell::Tasti_Data(ambiente_, Da_Dt);
  shell::Tasti_Data(ambiente_, A_Dt);
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Sep_Campo.onLostFocus = [this] {
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, QStringLiteral("405"), QString(), caption(), name());
  };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
}

void SCSTGTFR::Clic_dstampa(int indice) {
  if (caricamento_) return;
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

QString SCSTGTFR::Codice_Voce(const QString& voce) {
  // The code ends two characters before the entry's first "-" (the blank of its " - "). An entry
  // with no "-", or whose first "-" is its first character, holds no code: an invalid argument,
  // which the filter reports and asks about (a code never becomes empty and matches a blank one).
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  if (trattino < 1)
    throw platform::Errore(platform::codici::ArgomentoNonValido,
                           platform::descrizioneErrore(platform::codici::ArgomentoNonValido), voce);
  return voce.left(trattino - 1);
}

// ---- Lists --------------------------------------------------------------------------------------

void SCSTGTFR::Leggi_Scuole_Istituto() {
  Scuola_Sel.clear();
  const QString selezionata = shell::globali(ambiente_).Scuola_Selezionata;
  int predefinita = 0;
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    righeRichiesteTfr(rs);
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const int indice = Scuola_Sel.addItem(id + kSepVoceTfr + rs.text(QStringLiteral("fs_user_tipo")) +
                                            kSepVoceTfr + rs.text(QStringLiteral("fs_user_nome")) +
                                            kSepVoceTfr + rs.text(QStringLiteral("fs_user_cod_mec")));
      if (id == selezionata) predefinita = indice;
      if (Cod_Fis_Scuola.isEmpty() && !rs.isNull(QStringLiteral("fs_user_cod_fis"))) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_tipo")) + QLatin1Char(' ') +
                         rs.text(QStringLiteral("fs_user_nome"));
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  if (Scuola_Sel.listCount() > 0) Scuola_Sel.setListIndex(predefinita);
}

void SCSTGTFR::Leggi_Qual_Retrib() {
  Qualifica_Sel.clear();
  Qualifica_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_cnl_cod_liv ORDER BY fs_liv_id"));
    righeRichiesteTfr(rs);
    for (; !rs.eof(); rs.moveNext()) {
      const QString descrizione = rs.text(QStringLiteral("fs_liv_desc"));
      if (descrizione.toUpper().startsWith(QLatin1String("ARRETRATI"))) continue;
      Qualifica_Sel.addItem(rs.text(QStringLiteral("fs_liv_id")) + kSepVoceTfr + descrizione);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qual_Retrib"), e);
  }
  Qualifica_Sel.setListIndex(0);
}

void SCSTGTFR::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    righeRichiesteTfr(rs);
    for (; !rs.eof(); rs.moveNext())
      Tipo_Nomina_Sel.addItem(rs.text(QStringLiteral("fs_tnom_id")) + kSepVoceTfr +
                              rs.text(QStringLiteral("fs_tnom_desc")));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

// ---- The run ------------------------------------------------------------------------------------

void SCSTGTFR::Tasto_CmdOk() {
  platform::Host& h = host();
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  if (!Simula.isTicked()) {
    const QString domanda =
        QStringLiteral("La Funzione Scelta Genera le scritture per la gestione dei modelli TFR/1.") +
        shell::ACapo +
        QStringLiteral("Si consiglia di procedere con cautela al fine di evitare la generazione") +
        shell::ACapo + QStringLiteral("di scritture non necessarie. Prosegui ?");
    if (h.messageBox(domanda, platform::mb::YesNo, QStringLiteral("Generazione Dettagli TFR")) ==
        platform::mb::No) {
      Qualifica_Sel.setFocus();
      return;
    }
  }
  if (!Cod_In.text().isEmpty() && Cod_Fi.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
  const QString in = Cod_In.text();
  const QString fi = Cod_Fi.text();
  if (!(in + fi).isEmpty() && fi.left(in.size()) < in) {
    h.messageBox(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"),
                 platform::mb::Information, caption());
    Cod_In.setFocus();
    return;
  }
  if (shell::RovesciaData(A_Dt.text()) < shell::RovesciaData(Da_Dt.text())) {
    h.beep();
    h.messageBox(QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
                 platform::mb::Information, caption());
    A_Dt.setFocus();
    return;
  }
  d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                       : dstampa(1).value() ? output::Dispositivo_Video
                                            : output::Dispositivo_File;
  d.Separatore = Br;
  Prospetto.Br = Br;
  Selezioni_Prospetto selezioni;
  selezioni.Id_Scuola = Scuola_Sel.listIndex() >= 0 ? Scuola_Sel.text().left(4) : QString();
  selezioni.Cod_Mec_Scuola = Cod_Mec_Scuola;
  selezioni.Cod_Fis_Scuola = Cod_Fis_Scuola;
  selezioni.Da_Data = Da_Dt.text();
  selezioni.A_Data = A_Dt.text();
  selezioni.Qualifica = Qualifica_Sel.text();
  selezioni.Tipo_Nomina = Tipo_Nomina_Sel.text();
  Prospetto.PreparaIntestazione(selezioni);
  int risposta = 0;
  const output::Stampa_Finestra finestra{
      .Nome_File_Proposto = QStringLiteral("Dett_Trf.txt"), .Titolo = caption(), .Solo_Testo = true};
  if (output::Init_Dispositivo(ambiente_, int(Prospetto.Righe_Intestazione[5].size()), risposta, finestra) ==
          -1 ||
      risposta == 2)
    return;
  {
    const platform::WorkScope lavoro(h, QStringLiteral("Elaborazione in corso..."), caption());
    Prospetto.Inizia_Corsa();
    try {
      EsaminaRecord();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    }
    if (Prospetto.StampatoQualcosa == 0 && !Corsa_Interrotta) {
      h.beep();
      h.messageBox(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
                   platform::mb::Information, caption());
    }
    Chiudi_dispositivo();
  }
  PrRiga = 0;
  output::Ripristina_Carattere(ambiente_);
  setStatusText(QString());
}

namespace {
// The person stopped the run at a filter's error.
struct Fine_Filtro {};
}  // namespace

int SCSTGTFR::Filtra_Selezioni(const QString& id, const QString& cognome, const QString& nome,
                               QStringList& Servizi) {
  const QString N = (cognome + QLatin1Char(' ') + nome).toUpper();
  const QString in = Cod_In.text();
  const QString fi = Cod_Fi.text();
  if (!in.isEmpty() && N.left(in.size()) < in) return 1;
  if (!fi.isEmpty() && N.left(fi.size()) > fi) return 1;
  QStringList scuole;
  for (int i = 0; i < Scuola_Sel.listCount(); ++i) scuole << Scuola_Sel.list(i).right(10);
  try {
    Servizi = Leggi_Servizi(ambiente_, id, Intervallo_Tfr::Da(Da_Dt.text(), A_Dt.text()), No_Cnt.isTicked(),
                            scuole);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Servizi"), e);
    return 1;
  }
  if (Servizi.isEmpty()) return 1;
  const auto haCodice = [&](const QString& voce, int da) {
    const QString codice = Codice_Voce(voce);
    for (const QString& p : Servizi)
      if (p.mid(da, 10).trimmed() == codice) return true;
    return false;
  };
  // An error in a test is passed over or asked about; "No" ends the run (2).
  const auto prova = [&](const std::function<bool()>& passa) {
    try {
      return passa();
    } catch (const platform::Errore& e) {
      if (!shell::Prosegui_Dopo_Errore_Filtro(ambiente_, QStringLiteral("Filtra_Selezioni"), e))
        throw Fine_Filtro{};
      return true;
    }
  };
  try {
    if (!prova([&] { return Qualifica_Sel.text().isEmpty() || haCodice(Qualifica_Sel.text(), 10); }))
      return 1;
    if (!prova([&] { return Tipo_Nomina_Sel.text().isEmpty() || haCodice(Tipo_Nomina_Sel.text(), 20); }))
      return 1;
  } catch (const Fine_Filtro&) {
    return 2;
  }
  return 0;
}

void SCSTGTFR::EsaminaRecord() {
  platform::Host& h = host();
  const output::Memo_Letture::Corsa corsa(ambiente_);
  const Intervallo_Tfr intervallo = Intervallo_Tfr::Da(Da_Dt.text(), A_Dt.text());
  Opzioni_Tfr opzioni;
  opzioni.Simula = Simula.isTicked();
  opzioni.Aggiorna = Aggiorna.isTicked();
  opzioni.Incl_Ria = Incl_Ria.isTicked();
  opzioni.Riduci_CIA = Riduci_CIA.isTicked();
  const QString Sc_Elab = Scuola_Sel.text().right(10);
  Generazione_Tfr generazione(ambiente_, opzioni, Sc_Elab,
                              [this](const Riga_Prospetto& r) { Prospetto.RigaDiStampa_da_TFR(r); });
  struct Dip {
    QString id, cognome, nome;
  };
  std::vector<Dip> staff;
  {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip ORDER BY fs_dip_cogn, "
                       "fs_dip_nome, fs_dip_id"));
    for (; !rs.eof(); rs.moveNext())
      staff.push_back({rs.text(QStringLiteral("fs_dip_id")), rs.text(QStringLiteral("fs_dip_cogn")),
                       rs.text(QStringLiteral("fs_dip_nome"))});
  }
  Righe_Non_Scritte.clear();
  Corsa_Interrotta = false;
  // First everything the run asks the person (the filter's errors, the employees to treat, the
  // periods already stored), with nothing locked while the person answers; then the rows, stored in
  // chunks of one transaction each, every row in a savepoint of its own, without a question between.
  struct Da_Generare {
    Dipendente_Tfr dipendente;
    std::vector<Segmento_Tfr> segmenti;
    Giorni_Malattia Gg_a;
    std::vector<int> risposte;
  };
  std::vector<Da_Generare> piano;
  const auto prepara = [&] {
    for (const Dip& dip : staff) {
      h.doEvents();
      QStringList Servizi;
      const int Salta = Filtra_Selezioni(dip.id, dip.cognome, dip.nome, Servizi);
      if (Salta == 2) break;
      if (Salta != 0) continue;
      const QString Nominativo = dip.cognome + QLatin1Char(' ') + dip.nome;
      if (Pilota.isTicked()) {
        const int risposta = h.messageBox(QStringLiteral("Il Dipendente ") + Nominativo +
                                              QStringLiteral(" soddisfa le selezioni impostate. ") +
                                              QStringLiteral(" Vuoi Trattarlo ?"),
                                          platform::mb::YesNoCancel, QStringLiteral("Esame Pilotato"));
        if (risposta == platform::mb::Cancel) break;
        if (risposta == platform::mb::No) continue;
      }
      Da_Generare d;
      d.dipendente = {dip.id, Nominativo};
      QStringList Assenze;
      Leggi_Assenze(ambiente_, dip.id, intervallo, Assenze, d.Gg_a);
      d.segmenti = Segmenti_Mesi(Servizi, Assenze);
      d.risposte = generazione.Chiedi_Esistenti(d.dipendente, d.segmenti);
      const bool annullato =
          std::find(d.risposte.cbegin(), d.risposte.cend(), int(platform::mb::Cancel)) != d.risposte.cend();
      piano.push_back(std::move(d));
      if (annullato) break;
    }
  };
  try {
    prepara();
  } catch (const platform::db::DatabaseInUse&) {
    // Given up at another workstation's lock before anything was written.
    Corsa_Interrotta = true;
    PrRiga = 0;
    return;
  }

  // A simulation stores nothing.
  std::optional<platform::db::ChunkedTransaction> lotto;
  platform::db::Connessione& connessione = ambiente_.connessione();
  // On SQLite a chunk holds the write lock from its beginning to its commit.
  const auto inizioLotto = [&generazione, &connessione] {
    generazione.Inizia_Lotto(connessione.backend() == platform::db::Backend::Sqlite &&
                             connessione.inTransaction());
  };
  // The rows stored by the chunks committed so far: what the run has stored when it ends early.
  int salvate = 0;
  const auto salvato = [&generazione, &salvate] { salvate = generazione.PrRiga; };
  // A period stored meanwhile by another workstation is asked about when it is met: no lock is held
  // while the person answers.
  generazione.Prima_Di_Chiedere = [&lotto] {
    if (lotto) lotto->commitNow();
  };
  const auto esamina = [&] {
    for (const Da_Generare& d : piano) {
      h.doEvents();
      // "Interrompi": the run ends with the employees treated so far, all of them stored.
      if (platform::long_work::stopRequested(h)) {
        Corsa_Interrotta = true;
        break;
      }
      setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + d.dipendente.Nominativo);
      Prospetto.Inizia_Dipendente(d.dipendente.Nominativo);
      if (!generazione.Genera_Dipendente(d.dipendente, d.segmenti, d.Gg_a, d.risposte)) break;
      if (lotto) lotto->itemDone();
    }
  };
  // An error that ends the run keeps what was stored before it, as a row committed on its own would.
  try {
    if (!opzioni.Simula) lotto.emplace(connessione, platform::db::ChunkHooks{inizioLotto, {}, salvato});
    esamina();
  } catch (const platform::db::DatabaseInUse&) {
    // Given up at another workstation's lock: the open chunk is undone, the ones before it stay.
    lotto.reset();
    Corsa_Interrotta = true;
    PrRiga = salvate;
    Righe_Non_Scritte = generazione.Righe_Non_Scritte;
    return;
  } catch (const std::exception&) {
    if (lotto) lotto->commit();
    throw;
  }
  if (lotto) lotto->commit();
  PrRiga = generazione.PrRiga;
  Righe_Non_Scritte = generazione.Righe_Non_Scritte;
}

QString Testo_Tfr_Interrotto(int registrati) {
  if (registrati <= 0)
    return QStringLiteral("Elaborazione Interrotta. Nessun dettaglio TFR è stato registrato.");
  return QStringLiteral("Elaborazione Interrotta. Sono stati trattati n.") + shell::Str(registrati) +
         QStringLiteral(
             " dettagli TFR, che sono stati registrati: i dipendenti successivi non sono stati "
             "trattati.");
}

void SCSTGTFR::Chiudi_dispositivo() {
  const int tipo = output::dispositivo(ambiente_).Tipo_Dispositivo;
  bool completo = false;
  try {
    completo = output::Chiudi_Disp_Stampa(ambiente_, Br);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  if (Corsa_Interrotta) {
    host().beep();
    QString fine = Testo_Tfr_Interrotto(PrRiga);
    if (!Righe_Non_Scritte.isEmpty())
      fine += shell::ACapo + QStringLiteral("Per errore n.") + shell::Str(int(Righe_Non_Scritte.size())) +
              QStringLiteral(" dettagli TFR non sono stati registrati.");
    host().messageBox(fine, platform::mb::Exclamation, caption());
    return;
  }
  if (!Righe_Non_Scritte.isEmpty()) {
    // A run that left rows out is never told as a plain success.
    QStringList elenco = Righe_Non_Scritte.mid(0, 20);
    if (Righe_Non_Scritte.size() > elenco.size()) elenco << QStringLiteral("...");
    host().beep();
    host().messageBox(QStringLiteral("Elaborazione terminata con errori: n.") +
                          shell::Str(int(Righe_Non_Scritte.size())) +
                          QStringLiteral(" dettagli TFR non sono stati registrati:") + shell::ACapo +
                          elenco.join(shell::ACapo),
                      platform::mb::Exclamation, caption());
    return;
  }
  if (completo && Prospetto.StampatoQualcosa == 1 &&
      (tipo == output::Dispositivo_Stampante || tipo == output::Dispositivo_File)) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

}  // namespace payroll::tfr_details
