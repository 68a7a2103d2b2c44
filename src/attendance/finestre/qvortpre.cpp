#include "attendance/finestre/qvortpre.h"

#include "attendance/digitazione.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/tabelle_orario.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "shell/avvio.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace attendance {

namespace {

QString codicePermessoDellaRiga(const QString& riga) {
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  const QString prima = barra < 0 ? riga : riga.left(barra);
  return prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed();
}

// The kinds that admit the to-be-made-up flag and the maximum duration: P, S, A, L.
bool tipoConDurata(int indice) {
  return indice == 0 || indice == 1 || indice == 4 || indice == 7;
}

}  // namespace

QVORTPRE::QVORTPRE(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVORTPRE"), QStringLiteral("Tabella dei Giustificativi (Tipi di Permesso)")),
      Cornice(ambiente, *this,
              {Tp_Lav, Frm_Car_Var, Stampa, Data_Stampa, dstampa, Sep_Campo, Cms_Stampa, scegli, Nome_Stampante,
               CmdExit, Help},
              Listino_Giustificativi(), Manuale),
      ambiente_(ambiente) {
  Cod.setMaxLength(4);
  Desc.setMaxLength(40);
  Durata.setMaxLength(5);
  Cod_Ril.setMaxLength(4);
  Cod_Ril.setText(QStringLiteral("0"));
  Frm_TpPe.setEnabled(false);
  Durata.setEnabled(false);
  Rimuovi.setEnabled(false);
  Cornice.Azzera = [this] { Azzera_Rec(); };
  Cornice.Apri_Modifica = [this] {
    Rimuovi.setEnabled(false);
    Cod.setEnabled(true);
    Cod.setFocus();
  };
  Cornice.Righe = [this](QChar br) { return Righe_Listino_Giustificativi(ambiente_, br); };
  collegaEventi();
}

QVORTPRE::~QVORTPRE() = default;

void QVORTPRE::collegaEventi() {
  Cod.onGotFocus = [this] { Cod.selectAll(); };
  Cod.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod.onKeyDown = [this](int& codice, int) {
    if (codice == platform::keys::F6) listaCodici(false);
  };
  Cod.onLostFocus = [this] { lasciaCodice(); };
  Cod_Op.onClick = [this] { listaCodici(true); };
  Desc.onGotFocus = [this] { Desc.selectAll(); };
  Desc.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Desc.onLostFocus = [this] { Desc.setText(Desc.text().trimmed()); };
  for (const int i : Tp_Pe.indexes()) Tp_Pe(i).onClick = [this, i] { sceltaTipo(i); };
  Da_Recuperare.onClick = [this] { recuperare(); };
  Durata.onGotFocus = [this] {
    QString testo = Durata.text();
    const qsizetype duepunti = testo.indexOf(QLatin1Char(':'));
    if (duepunti >= 0) testo.remove(duepunti, 1);
    Durata.setText(testo);
    Durata.selectAll();
  };
  Durata.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  Durata.onLostFocus = [this] { Durata.setText(Durata_Digitata(Durata.text())); };
  Cod_Ril.onGotFocus = [this] { Cod_Ril.selectAll(); };
  Cod_Ril.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Cod_Ril.onKeyDown = [this](int& codice, int) {
    if (codice == platform::keys::F6) listaTastiera();
  };
  Cod_Ril.onLostFocus = [this] { lasciaTastiera(); };
  Su_Ril.onClick = [this] { listaTastiera(); };
  Salva.onClick = [this] { tastoSalva(); };
  Rimuovi.onClick = [this] { tastoRimuovi(); };
}

void QVORTPRE::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = Cod_Programma_Presenze;
    shell::leggi_Parametri_Generali(ambiente_);
    Cornice.Valori_Iniziali();
    passo = 1;
    Crea_Tabelle_Orario(ambiente_);
    Ord_S = Ord_S_Giustificativi;
    Ata = Ata_Giustificativi;
    Cornice.Imposta_Stampante();
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// ---- The code on screen -----------------------------------------------------------------------

QString QVORTPRE::tipoScelto() const {
  for (const int i : Tp_Pe.indexes())
    if (Tp_Pe(i).value()) return Lettere_Tipo.mid(i, 1);
  return {};
}

void QVORTPRE::sceltaTipo(int indice) {
  if (tipoConDurata(indice)) {
    Da_Recuperare.setEnabled(true);
    Durata.setEnabled(true);
  } else {
    Da_Recuperare.setValue(0);
    Da_Recuperare.setEnabled(false);
    Durata.setEnabled(false);
    Durata.setText(QStringLiteral("0000"));
  }
}

void QVORTPRE::recuperare() {
  Durata.setEnabled(!Da_Recuperare.isTicked());
  Durata.setText(QStringLiteral("0000"));
}

void QVORTPRE::Visualizza_Rec(int& Ok, const QString& codice) {
  Giustificativo g;
  const Riga_Memorizzata riga = Leggi_Riga_Giustificativo(ambiente_, codice, Ata, Ord_S);
  if (!riga.trovata) {
    Ok = 1;
    Da_Recuperare.setValue(0);
    Desc.setText(QString());
    Cod_Ril.setText(QStringLiteral("0"));
    Durata.setText(QString());
    Flg_Nota_su_Ril.setValue(0);
    return;
  }
  Ok = 0;
  Applica_Riga_Giustificativo(riga, g);
  const qsizetype tipo = g.tipo.isEmpty() ? -1 : Lettere_Tipo.indexOf(g.tipo.left(1));
  if (tipo >= 0) Tp_Pe(int(tipo)).setValue(true);
  Da_Recuperare.setValue(g.da_recuperare == QLatin1String("1") ? 1 : 0);
  Desc.setText(g.descrizione);
  Cod_Ril.setText(QString::number(g.tastiera));
  Flg_Nota_su_Ril.setValue(g.nota == QLatin1String("1") ? 1 : 0);
  // The state the stored values leave: the flag only under a kind that admits it, the duration
  // only there with the flag unticked.
  int scelto = -1;
  for (const int i : Tp_Pe.indexes())
    if (Tp_Pe(i).value()) scelto = i;
  const bool ammesso = scelto < 0 || tipoConDurata(scelto);
  Da_Recuperare.setEnabled(ammesso);
  Durata.setEnabled(ammesso && !Da_Recuperare.isTicked());
  Durata.setText(g.durata);
}

void QVORTPRE::Azzera_Rec() {
  Cod.setText(QString());
  Cod_Ril.setText(QStringLiteral("0"));
  Desc.setText(QString());
  if (Da_Recuperare.isTicked()) Da_Recuperare.setValue(0);
  Durata.setText(QString());
  Flg_Nota_su_Ril.setValue(0);
}

void QVORTPRE::lasciaCodice() {
  Cod.setText(Cod.text().trimmed());
  setStatusText(QString());
  Ok_Esiste = 0;
  if (Cod.text().isEmpty()) {
    Azzera_Rec();
    Frm_TpPe.setEnabled(false);
    return;
  }
  Frm_TpPe.setEnabled(true);
  int ok = 0;
  try {
    Visualizza_Rec(ok, Cod.text());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_tb_peo_assb"), e);
    return;
  }
  if (ok == 0) {
    Ok_Esiste = 1;
    Desc.setFocus();
    Cod.setEnabled(false);
    Rimuovi.setEnabled(true);
  } else {
    Rimuovi.setEnabled(false);
  }
}

void QVORTPRE::listaCodici(bool daEtichetta) {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("1");
  g.Valore_Lista = Ata.leftJustified(10, QLatin1Char(' '), true) + Ord_S.leftJustified(10, QLatin1Char(' '), true) +
                   (daEtichetta ? QString(10, QLatin1Char(' ')) : Cod.text().leftJustified(10, QLatin1Char(' '), true));
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  Cod.setEnabled(true);
  Cod.setText(codicePermessoDellaRiga(g.Valore_Lista));
  if (Cod.hasFocus()) {
    tab();
    return;
  }
  // Picked from the label: the entry completes as leaving the code does.
  lasciaCodice();
}

void QVORTPRE::listaTastiera() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("4");
  g.Valore_Lista = Ata.leftJustified(10, QLatin1Char(' '), true) + Ord_S.leftJustified(10, QLatin1Char(' '), true) +
                   QString(10, QLatin1Char(' '));
  output::List_Rec lista(ambiente_);
  host().showModal(lista);
}

void QVORTPRE::lasciaTastiera() {
  setStatusText(QString());
  const int numero = int(shell::Valore_Iniziale(Cod_Ril.text()));
  Cod_Ril.setText(QString::number(numero));
  if (numero == 0) return;
  try {
    const QString titolare = Leggi_Cod_Ril(ambiente_, numero);
    if (!titolare.isEmpty() && QString(titolare.left(4)).remove(QLatin1Char(' ')) != Cod.text()) {
      host().messageBox(QStringLiteral("Il Codice è già associato al Tipo Registrazione <") + titolare +
                            QStringLiteral(">."),
                        platform::mb::Information, caption());
      Cod_Ril.setText(QStringLiteral("0"));
      Salva.setFocus();
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Cod_Ril_su_tb_peo_assb"), e);
  }
}

// ---- Save and delete --------------------------------------------------------------------------

int QVORTPRE::Salva_Rec() {
  Giustificativo g;
  g.tastiera = int(shell::Valore_Iniziale(Cod_Ril.text()));
  g.da_recuperare = Da_Recuperare.isTicked() ? QStringLiteral("1") : QStringLiteral("0");
  g.tipo = tipoScelto();
  g.nota = Flg_Nota_su_Ril.isTicked() ? QStringLiteral("1") : QStringLiteral("0");
  if (Cod.text().trimmed().isEmpty()) {
    host().messageBox(QStringLiteral("Il codice della Record non può essere nullo."), platform::mb::Information,
                      caption());
    return 1;
  }
  if (Desc.text().trimmed().isEmpty()) {
    host().messageBox(QStringLiteral("La descrizione della Tabella non può essere nulla."), platform::mb::Information,
                      caption());
    return 2;
  }
  g.id = Cod.text();
  g.descrizione = Desc.text().trimmed();
  g.durata = Durata.text();
  try {
    // Another workstation may have given the keypad code to another code meanwhile.
    if (!Tastiera_Libera(ambiente_, g.tastiera, g.id)) {
      host().messageBox(QStringLiteral("Il Codice è già associato al Tipo Registrazione <") +
                            Leggi_Cod_Ril(ambiente_, g.tastiera) + QStringLiteral(">."),
                        platform::mb::Information, caption());
      Cod_Ril.setText(QStringLiteral("0"));
      Salva.setFocus();
      return 0;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Rec"), e);
    return 0;
  }
  if (!Scrivi_Giustificativo(ambiente_, Ok_Esiste == 1, g)) return 0;
  Azzera_Rec();
  return 1;
}

void QVORTPRE::tastoSalva() {
  const int esito = Salva_Rec();
  Cod.setEnabled(true);
  if (esito == 1) Cod.setFocus();
  if (esito == 2) Desc.setFocus();
}

void QVORTPRE::tastoRimuovi() {
  if (Cod.text().isEmpty()) {
    Cod.setEnabled(true);
    Cod.setFocus();
    return;
  }
  if (host().messageBox(Domanda_Cancellazione, platform::mb::YesNo, shell::Titolo_Suite) != platform::mb::Yes) return;
  const Esito_Cancellazione_Codice esito = Cancella_Giustificativo(ambiente_, Cod.text());
  Cod.setEnabled(true);
  if (esito == Esito_Cancellazione_Codice::Cancellato) Azzera_Rec();
  Cod.setFocus();
}

}  // namespace attendance
