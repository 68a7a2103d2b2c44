#include "payroll/withholding_links/qvbistbi.h"

#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/connessione_voved.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QRegularExpression>

namespace payroll::collegamenti {

namespace {

const QString kSepLista = QStringLiteral(" - ");

// A year box counts as empty when the number it begins with is 0.
bool annoMancante(const QString& testo) {
  return shell::Valore_Iniziale(testo) == 0;
}

bool annoDiQuattroCifre(const QString& testo) {
  static const QRegularExpression quattro(QStringLiteral("^[0-9]{4}$"));
  return quattro.match(testo).hasMatch();
}

// Nothing chosen, and the box shows nothing.
void svuotaLista(platform::ComboBox& lista) {
  lista.setListIndex(-1);
}

}  // namespace

QVBISTBI::QVBISTBI(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVBISTBI"),
           QStringLiteral("FUNZIONI SPECIALI DA AREA NUOVO BILANCIO")),
      ambiente_(ambiente) {
  Anno_Sel.setMaxLength(4);
  Anno(0).setMaxLength(4);
  Anno(1).setMaxLength(4);
  Sep_Campo.setMaxLength(3);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&Anno_Sel, &Anno(0), &Anno(1), &Sep_Campo})
    c->setHighlightsFocus(true);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  collegaEventi();
}

QVBISTBI::~QVBISTBI() = default;

void QVBISTBI::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("CNT");
    g.Cod_Programma = QStringLiteral("302");
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);

    caricamento_ = true;
    dstampa(1).setValue(true);
    Scelta_Lavoro(Lavoro_Creazione).setValue(true);
    Personalizza_Scelta_Lavoro();
    Sep_Campo.setText(QStringLiteral("124"));
    Br = output::Carattere_Separatore(124);
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(g.Anno_Selezionato);
    Anno(0).setText(Anno_Sel.text());
    Anno(1).setText(Anno_Sel.text());
    caricamento_ = false;

    database = true;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    Leggi_Liquidazioni();
    Leggi_Tipi_Nomina();

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const std::exception& e) {
    caricamento_ = false;
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

void QVBISTBI::onUnload() {
  if (Rit_Or.isOpen()) Rit_Or.close();
  if (Rit_De.isOpen()) Rit_De.close();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

void QVBISTBI::collegaEventi() {
  for (const int i : Scelta_Lavoro.indexes())
    Scelta_Lavoro(i).onClick = [this] { Personalizza_Scelta_Lavoro(); };
  Crea_Tutti.onClick = [this] { Personalizza_Crea_Tutti(); };
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { Clic_dstampa(i); };
  for (platform::TextBox* box : {&Anno_Sel, &Anno(0), &Anno(1)}) {
    box->onGotFocus = [box] { box->selectAll(); };
    box->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  }
  Anno_Sel.onLostFocus = [this] { lasciaAnnoSel(); };
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, QStringLiteral("302"), QString(), caption(), name());
  };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] {
    try {
      unload();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
    }
  };
}

// ---- Lists --------------------------------------------------------------------------------------

void QVBISTBI::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  int scelta = 0;
  Scuola_Sel.clear();
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      const QString meccanografico = rs.text(QStringLiteral("fs_user_cod_mec"));
      Scuola_Sel.addItem(id + kSepLista + tipo + kSepLista + rs.text(QStringLiteral("fs_user_nome")) +
                         kSepLista + meccanografico);
      if (g.Cod_Fis_Scuola.isEmpty()) {
        g.Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        g.Cod_Mec_Scuola = meccanografico + kSepLista + tipo;
      }
      if (id == g.Scuola_Selezionata) scelta = Scuola_Sel.listCount() - 1;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // The empty last row: the heading then names the main school.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(scelta);
}

namespace {

void riempiCoppia(platform::Ambiente& ambiente, platform::ComboBox& origine, platform::ComboBox& destinazione,
                  const QString& sql, const QString& codice, const QString& descrizione,
                  const QString& nomeSub) {
  origine.clear();
  destinazione.clear();
  origine.addItem(QString());
  destinazione.addItem(QString());
  try {
    platform::db::Recordset rs = ambiente.connessione().query(sql);
    for (; !rs.eof(); rs.moveNext()) {
      const QString riga = rs.text(codice) + kSepLista + rs.text(descrizione);
      origine.addItem(riga);
      destinazione.addItem(riga);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
  if (origine.listIndex() < 0) {
    origine.setListIndex(0);
    destinazione.setListIndex(0);
  }
}

}  // namespace

void QVBISTBI::Leggi_Liquidazioni() {
  riempiCoppia(ambiente_, Liquidazione(0), Liquidazione(1),
               QStringLiteral("SELECT * FROM tb_sti_liq ORDER BY fs_Liq_des"), QStringLiteral("fs_liq_id"),
               QStringLiteral("fs_liq_des"), QStringLiteral("Leggi_Liquidazioni"));
}

void QVBISTBI::Leggi_Tipi_Nomina() {
  riempiCoppia(ambiente_, Nomina(0), Nomina(1),
               QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_ord"), QStringLiteral("fs_tnom_id"),
               QStringLiteral("fs_tnom_desc"), QStringLiteral("Leggi_Tipi_Nomina"));
}

// ---- Field and job rules ------------------------------------------------------------------------

int QVBISTBI::Lavoro() const {
  if (Scelta_Lavoro(Lavoro_Rimozione).value()) return Lavoro_Rimozione;
  if (Scelta_Lavoro(Lavoro_Ribaltamento).value()) return Lavoro_Ribaltamento;
  return Lavoro_Creazione;
}

void QVBISTBI::Personalizza_Scelta_Lavoro() {
  const int lavoro = Lavoro();
  static const char* const didascalie[] = {"Crea Tutti i Collegamenti   ", "Elimina Tutti i Collegamenti",
                                           "Ribalta Tutti i Collegamenti"};
  Crea_Tutti.setCaption(QString::fromLatin1(didascalie[lavoro]));
  const bool creazione = lavoro == Lavoro_Creazione;
  if (!creazione) Pilota.setValue(0);
  Pilota.setEnabled(creazione);
  Anno(0).setEnabled(creazione);
  if (!creazione) {
    svuotaLista(Liquidazione(0));
    svuotaLista(Nomina(0));
  }
  Liquidazione(0).setEnabled(creazione);
  Nomina(0).setEnabled(creazione);
}

void QVBISTBI::Personalizza_Crea_Tutti() {
  if (Crea_Tutti.isTicked()) {
    for (platform::ComboBox* lista : {&Liquidazione(0), &Liquidazione(1), &Nomina(0), &Nomina(1)}) {
      svuotaLista(*lista);
      lista->setEnabled(false);
    }
    return;
  }
  Liquidazione(1).setEnabled(true);
  Nomina(1).setEnabled(true);
  const bool creazione = Lavoro() == Lavoro_Creazione;
  Liquidazione(0).setEnabled(creazione);
  Nomina(0).setEnabled(creazione);
}

void QVBISTBI::lasciaAnnoSel() {
  const QString anno = (Anno_Sel.text() + shell::globali(ambiente_).Anno_Selezionato).left(4);
  Anno_Sel.setText(anno);
  Anno(0).setText(anno);
  Anno(1).setText(anno);
}

void QVBISTBI::lasciaSepCampo() {
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

void QVBISTBI::Clic_dstampa(int indice) {
  if (caricamento_) return;
  scegli.setEnabled(indice == 0);
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

// ---- "&OK" --------------------------------------------------------------------------------------

bool QVBISTBI::Controlla_Selezioni() {
  const auto rifiuta = [this](const QString& messaggio, platform::Control& fuoco) {
    host().messageBox(messaggio, platform::mb::Information, caption());
    fuoco.setFocus();
    return false;
  };
  const int lavoro = Lavoro();
  const bool tutti = Crea_Tutti.isTicked();
  if (lavoro == Lavoro_Creazione) {
    if (tutti && Anno(0).text() == Anno(1).text())
      return rifiuta(QStringLiteral("La creazione totale dei record è consentita solo se l'anno di origine è "
                                    "diverso dall'anno di destinazione"),
                     Anno(0));
    if (annoMancante(Sel_Anno[1]) || annoMancante(Sel_Anno[0]))
      return rifiuta(QStringLiteral("L'anno origine e destinazione devono esistere entrambi"), Anno(0));
    if (!tutti) {
      const std::pair<const QString*, platform::Control*> campi[] = {{&Sel_Liq[0], &Liquidazione(0)},
                                                                     {&Sel_Liq[1], &Liquidazione(1)},
                                                                     {&Sel_Nom[0], &Nomina(0)},
                                                                     {&Sel_Nom[1], &Nomina(1)}};
      for (const auto& [codice, lista] : campi)
        if (codice->isEmpty())
          return rifiuta(QStringLiteral("Occorre compilare i campi origine e destinazione"), *lista);
      if (Anno(0).text() == Anno(1).text() && Liquidazione(0).text() == Liquidazione(1).text() &&
          Nomina(0).text() == Nomina(1).text())
        return rifiuta(QStringLiteral("Impostazioni errate. Cambiare la Liquidazione o il tipo di nomina"),
                       Liquidazione(0));
    }
    // A year that is not four digits would be written into every link and never match again.
    for (const int i : {0, 1})
      if (!annoDiQuattroCifre(Sel_Anno[std::size_t(i)]))
        return rifiuta(QStringLiteral("L'anno deve essere di quattro cifre"), Anno(i));
    return true;
  }
  if (!tutti && Sel_Liq[1].isEmpty() && Sel_Nom[1].isEmpty())
    return rifiuta(QStringLiteral("Occorre compilare almeno un campo "), Liquidazione(1));
  if (annoMancante(Sel_Anno[1]))
    return rifiuta(QStringLiteral("L'anno di riferimento è obbligatorio."), Anno(1));
  if (!annoDiQuattroCifre(Sel_Anno[1]))
    return rifiuta(QStringLiteral("L'anno deve essere di quattro cifre"), Anno(1));
  return true;
}

void QVBISTBI::Tasto_CmdOk() {
  setStatusText(QString());
  for (const std::size_t i : {std::size_t(0), std::size_t(1)}) {
    Sel_Liq[i] = Liquidazione(int(i)).listIndex() < 0 ? QString() : Liquidazione(int(i)).text().left(4);
    Sel_Nom[i] = Nomina(int(i)).listIndex() < 0 ? QString() : Nomina(int(i)).text().left(3);
    Sel_Anno[i] = Anno(int(i)).text();
  }
  if (!Controlla_Selezioni()) return;
  const int lavoro = Lavoro();
  if (lavoro == Lavoro_Rimozione) {
    Rimuovi_Collegamenti();
    return;
  }
  try {
    PreparaIntestazione();
    output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
    d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                         : dstampa(1).value() ? output::Dispositivo_Video
                                              : output::Dispositivo_File;
    d.Separatore = Br;
    const output::Stampa_Finestra finestra{
        .Nome_File_Proposto = QStringLiteral("Stampa_Bilancio.txt"), .Titolo = caption(), .Solo_Testo = true};
    int risposta = 0;
    if (output::Init_Dispositivo(ambiente_, int(Intestazione[5].size()), risposta, finestra) == -1 ||
        risposta == 2)
      return;
    {
      const platform::WorkScope lavoroInCorso(host(), QStringLiteral("Elaborazione in corso..."));
      if (lavoro == Lavoro_Creazione)
        EsaminaRecord();
      else
        EsaminaRecord_2();
    }
    if (PrRiga == 0) {
      host().beep();
      host().messageBox(
          lavoro == Lavoro_Creazione
              ? QStringLiteral("Le Selezioni impostate non hanno consentito la creazione di collegamenti.")
              : QStringLiteral("Le Selezioni impostate non hanno consentito la modifica di collegamenti."),
          platform::mb::Information, caption());
    } else {
      host().messageBox(lavoro == Lavoro_Creazione
                            ? QStringLiteral("Sono Stati creati n. ") + shell::Str(PrRiga) +
                                  QStringLiteral(" nuovi collegamenti.")
                            : QStringLiteral("Sono Stati aggiornati n. ") + shell::Str(PrRiga) +
                                  QStringLiteral(" collegamenti."),
                        platform::mb::Information, caption());
    }
    Chiudi_dispositivo();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    // Whatever was written stays readable: the device is closed all the same.
    try {
      output::Chiudi_Disp_Stampa(ambiente_, Br);
    } catch (const std::exception&) {
    }
  }
  PrRiga = 0;
  output::Ripristina_Carattere(ambiente_);
}

void QVBISTBI::Rimuovi_Collegamenti() {
  const bool tutti = Crea_Tutti.isTicked();
  const QString domanda = tutti
                              ? QStringLiteral("Confermi l'eliminazione di tutti i collegamenti dell'anno ") +
                                    Sel_Anno[1] + QStringLiteral(" ?")
                              : QStringLiteral("Confermi l'eliminazione dei collegamenti selezionati ?");
  if (host().messageBox(domanda, platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2,
                        caption()) != platform::mb::Yes)
    return;
  QString sql = QStringLiteral("DELETE FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ?");
  QVariantList valori{Sel_Anno[1]};
  if (!tutti) {
    if (!Sel_Nom[1].isEmpty()) {
      sql += QStringLiteral(" AND fs_ritcnt_tpnom = ?");
      valori << Sel_Nom[1];
    }
    if (!Sel_Liq[1].isEmpty()) {
      sql += QStringLiteral(" AND fs_ritcnt_codliq = ?");
      valori << Sel_Liq[1];
    }
  }
  try {
    ambiente_.connessione().execute(sql, valori);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    return;
  }
  host().messageBox(QStringLiteral("Sono Stati eliminati i collegamenti selezionati."),
                    platform::mb::Information, caption());
}

void QVBISTBI::Chiudi_dispositivo() {
  const int tipo = output::dispositivo(ambiente_).Tipo_Dispositivo;
  // The device reports its own faults; a listing it could not finish ends without a closing word.
  if (!output::Chiudi_Disp_Stampa(ambiente_, Br)) return;
  if (PrRiga > 0 && (tipo == output::Dispositivo_Stampante || tipo == output::Dispositivo_File)) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

}  // namespace payroll::collegamenti
