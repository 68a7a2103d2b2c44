// The revaluation window: its load and close, the lists, the enabling rules and the field
// behaviour. The run itself is in qvmariin_corsa.cpp.

#include "inventory/revaluation/qvmariin.h"

#include "inventory/liste_inventario.h"
#include "inventory/riv_brondal.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "shell/connessione_voved.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>

namespace inventory::revaluation {

namespace {

// The positions matter: onLoad and Abilita_Campi select entries by index, 1 being "In Carico" here
// and 0 "Tutti" in both lists.
const char* const kStatiRivalutazione[] = {"Tutti", "In Carico", "Scaricati"};
const char* const kTipiRivalutazione[] = {"Tutti", "Stima", "Coeff", "Ammort", "Nessuno"};

// The text of a stored date as the window shows it; "" for a Null or unreadable one.
QString testoDataParametri(const QVariant& valore) {
  if (valore.isNull()) return QString();
  try {
    // Only platform::Errore is turned into an empty text, so one bad stored date does not stop the
    // load of the window; other exceptions go on to the caller.
    return shell::Data_Da_Valore(valore);
  } catch (const platform::Errore&) {
    return QString();
  }
}

}  // namespace

QVMARIIN::QVMARIIN(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVMARIIN"), QStringLiteral("RINNOVO DEGLI INVENTARI")),
      ambiente_(ambiente) {
  Anno_Sel.setMaxLength(4);
  Da_N.setMaxLength(6);
  Ad_N.setMaxLength(6);
  Segno.setMaxLength(2);
  Val_Min.setMaxLength(5);
  Costo.setMaxLength(10);
  Sep_Campo.setMaxLength(3);
  for (const char* s : kStatiRivalutazione) Tp_sce.addItem(QString::fromUtf8(s));
  for (const char* s : kTipiRivalutazione) Tp_Riv.addItem(QString::fromUtf8(s));
  CmdOk.setDefault(true);
  // Connected after the fixed lists are filled; whatever depends on the school or the database
  // waits for onLoad.
  collegaEventi();
}

QVMARIIN::~QVMARIIN() = default;

void QVMARIIN::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, shell::globali(ambiente_).Cod_Programma, QString());
  };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Scuola_Sel(0).onLostFocus = [this] {
    // While the window loads, onLoad reads these lists itself, in its own order. Afterwards,
    // leaving the school box reads again everything that depends on the school; the amortisation
    // classes are the same for all schools and stay.
    if (Caricamento_In_Corso == 1) return;
    Leggi_Tabelle(0);
    Leggi_Tab_Rivalutazioni();
  };
  for (const int i : Tipo_Lav.indexes()) Tipo_Lav(i).onClick = [this] { Abilita_Campi(); };
  for (const int i : Tp_Val.indexes()) Tp_Val(i).onClick = [this] { Abilita_TP_Val(); };
  // Each kind of asset proposes its own valuation method, the one with the same index; the user
  // can still pick another afterwards.
  Tp_Beni(0).onClick = [this] { Tp_Val(0).setValue(true); };
  Tp_Beni(1).onClick = [this] { Tp_Val(1).setValue(true); };
  // Resetting and reworking exclude each other: ticking the first clears and locks the second, and
  // unticking only unlocks it without restoring its earlier tick.
  Azzera_Tb_Riv.onClick = [this] {
    if (Azzera_Tb_Riv.isTicked()) {
      Rielabora.setValue(0);
      Rielabora.setEnabled(false);
    } else {
      Rielabora.setEnabled(true);
    }
  };
  Val_Minimo.onClick = [this] {
    if (Val_Minimo.isTicked()) {
      Val_Min.setEnabled(true);
    } else {
      // Calcola_Rivalutazione takes "0" as no minimum, so the text left in the disabled box has no
      // effect.
      Val_Min.setText(QStringLiteral("0"));
      Val_Min.setEnabled(false);
    }
  };
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  Segno.onGotFocus = [this] { Segno.selectAll(); };
  Segno.onLostFocus = [this] { lasciaSegno(); };
  Sep_Campo.onLostFocus = [this] {
    // Br changes only when the box yields a separator; otherwise the previous one stays in use.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
  for (platform::TextBox* campo : {&Da_N, &Ad_N, &Anno_Sel, &Costo, &Val_Min}) {
    campo->setHighlightsFocus(true);
    campo->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  }
  Segno.setHighlightsFocus(true);
  Sep_Campo.setHighlightsFocus(true);
  for (platform::TextBox* campo : {&Anno_Sel, &Costo, &Val_Min})
    campo->onGotFocus = [campo] { campo->selectAll(); };
  Val_Min.onLostFocus = [this] {
    if (Val_Min.text().isEmpty()) Val_Min.setText(QStringLiteral("0"));
  };
  for (platform::DateBox* data : {&Dt_Acquisto, &Dt_Rinnovo, &Dt_No_Rinnovo, &Dt_Rif_Default, &Data_Stampa}) {
    data->setHighlightsFocus(true);
    data->onGotFocus = [data] { data->selectAll(); };
    shell::Tasti_Data(ambiente_, *data);
  }
}

void QVMARIIN::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the error handler which half failed: 0 while the window is being prepared, 1 from the
  // opening of the database on.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Area_Rivalutazione;
    g.Cod_Programma = Programma_Rivalutazione;
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    Parametri_Form.fill(QString());
    Parametri_Form[0] = QString(180, QLatin1Char('0'));
    Parametri_Form[1] = QString(180, QLatin1Char('0'));
    Campi_In_Stampa[0] = Campi_Rivalutazione;
    for (int k = 0; k < 13; ++k)
      Lunghezze_Area_1[std::size_t(k)] = Lunghezze_Rivalutazione.mid(2 * k, 2).toInt();

    // Raised before the controls receive their first values, so that the handlers testing it
    // ignore these changes. It must drop again both at the normal end and in the error path, or
    // the school box and the output choice would stop responding.
    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Tp_sce.setListIndex(1);
    Tp_Riv.setListIndex(0);
    Tipo_Lav(0).setValue(true);
    Tp_Val(1).setValue(true);
    Tp_Beni(1).setValue(true);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the character code of "|", so the box and Br start out in agreement.
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    // cambiaDispositivo returns early during the load, so the state that goes with output 0 is set
    // here by hand.
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(QStringLiteral("9999"));
    Val_Min.setEnabled(false);

    passo = 1;
    // Opened here only when the window runs on its own; started from the menu, it uses the
    // connection already there. onUnload closes it under the same condition.
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    // The schools come first: the lists that follow take the school code from the entry selected
    // here.
    Leggi_Scuole_Istituto();
    Leggi_Tabelle(0);
    Leggi_Tab_Rivalutazioni();
    Leggi_Tab_Coefficienti();
    Caricamento_In_Corso = 0;
    Pilota.setValue(1);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    Crea_Tabella_Tb_mag_riv_brondal(ambiente_);
  } catch (const shell::Fine_Programma&) {
    // Passed on without a message. Handlers are tried in order, so this one has to stay ahead of
    // the general one.
    throw;
  } catch (const std::exception& e) {
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVMARIIN::onUnload() {
  if (Gen.isOpen()) Gen.close();
  // The dates are written while the connection is still open; closing it first would make the
  // updates fail.
  Scrivi_Date_Riferimento();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

void QVMARIIN::Scrivi_Date_Riferimento() {
  // Until a parameter row has been read there is no school and year to write to, nor an earlier
  // text to compare with.
  if (!dateLette_) return;
  const struct {
    const platform::DateBox& campo;
    const char* colonna;
    // A reference to the window's own member, so the assignment after the update reaches it even
    // though the loop variable is const.
    QString& letta;
  } date[] = {{Dt_Rinnovo, "fd_parm_riv_data", rivDataLetta_},
              {Dt_No_Rinnovo, "fd_parm_riv_datalm", rivDataLmLetta_}};
  for (const auto& d : date) {
    const std::optional<QString> testo = Data_Normalizzata(d.campo.text());
    // A text that names no real day is skipped and the stored date stays. Both sides are
    // dd/mm/yyyy, so an unchanged date causes no update.
    if (!testo || *testo == d.letta) continue;
    try {
      // "31/12/2023" becomes "2023-12-31".
      const QString iso =
          testo->mid(6, 4) + QStringLiteral("-") + testo->mid(3, 2) + QStringLiteral("-") + testo->left(2);
      // Only the column name is joined into the statement, and it comes from the fixed pair above.
      // The row is that of the school and year the dates were read for, which need not be the
      // school now shown.
      ambiente_.connessione().execute(QStringLiteral("UPDATE tb_mag_parm SET ") +
                                          QString::fromLatin1(d.colonna) +
                                          QStringLiteral(" = ? WHERE fs_parm_sc = ? AND fs_parm_anno = ?"),
                                      {iso, scuolaDate_, annoDate_});
      // Remembered only after the update succeeds. The catch sits inside the loop, so a failure on
      // the first date does not keep the second from being tried.
      d.letta = *testo;
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()) + QStringLiteral("-") +
                        e.descrizione());
    }
  }
}

// ---- Lists ------------------------------------------------------------------------------------

void QVMARIIN::Leggi_Scuole_Istituto() {
  const inventory::Lista_Scuole scuole = inventory::Leggi_Scuole_Istituto(ambiente_);
  for (const QString& voce : scuole.voci) Scuola_Sel(0).addItem(voce);
  Scuola_Sel(0).addItem(QString());
  // The school of the work area by its code, not by a position in the list.
  const QString selezionata = shell::globali(ambiente_).Scuola_Selezionata;
  // Falls back to the first entry when no school is preselected or none matches. With no schools
  // at all, that is the blank entry added above.
  int scelta = 0;
  for (int i = 0; i < scuole.voci.size(); ++i)
    if (!selezionata.isEmpty() && scuole.voci.at(i).left(4) == selezionata.left(4)) {
      scelta = i;
      break;
    }
  Scuola_Sel(0).setListIndex(scelta);
}

void QVMARIIN::Leggi_Tabelle(int indice) {
  Leggi_Lista_Inventari(indice);
  // Categories and locations exist once in the window, for school 0; any other index refreshes
  // just its own inventory list.
  if (indice != 0) return;
  Leggi_Lista_Categorie();
  Leggi_Lista_Ubicazioni();
}

void QVMARIIN::Leggi_Lista_Inventari(int indice) {
  const QString scuola = Scuola_Sel(indice).text().left(4);
  const QString anno = shell::globali(ambiente_).Anno_Selezionato;
  const std::optional<inventory::Parametri_Inventario> p =
      inventory::Leggi_Lista_Inventari(ambiente_, scuola, anno);
  // Without parameters the date boxes keep their content, and the school and year remembered for
  // them stay as well, so the two still belong together.
  if (!p) return;
  platform::ComboBox& lista = Inv_Sel(indice);
  for (int k = 0; k < p->voci.size(); ++k) {
    // Entries are replaced in place and added only past the end; the list is not emptied first, so
    // a shorter reading leaves the later entries standing.
    if (k < lista.listCount())
      lista.setList(k, p->voci.at(k));
    else
      lista.addItem(p->voci.at(k));
  }
  if (indice == 0 && !p->qualeNullo) {
    // The stored choice counts from 1: 3 selects position 2, while 0 or less selects nothing.
    // Above 10 an error is shown and the selection stays as it was, but the dates below are still
    // read.
    const int quale = int(shell::Valore_Iniziale(p->quale.trimmed()));
    if (quale > 10) {
      inventory::Mostra_Errore_Ripresa(ambiente_, QStringLiteral("Leggi_Lista_Inventari"),
                                       platform::Errore(platform::codici::ValoreProprietaNonValido));
    } else {
      lista.setListIndex(quale >= 1 ? quale - 1 : -1);
    }
  }
  const QString rinnovo = testoDataParametri(p->rivData);
  const QString noRinnovo = testoDataParametri(p->rivDataLm);
  if (!p->rivData.isNull() && !rinnovo.isEmpty()) Dt_Rinnovo.setText(rinnovo);
  if (!p->rivDataLm.isNull() && !noRinnovo.isEmpty()) Dt_No_Rinnovo.setText(noRinnovo);
  Dt_Acquisto.setText(QStringLiteral("01/01/2000"));
  dateLette_ = true;
  scuolaDate_ = scuola;
  annoDate_ = anno;
  // An empty text here means there was no readable stored date, so any real date in the box at
  // closing counts as changed and is written.
  rivDataLetta_ = rinnovo;
  rivDataLmLetta_ = noRinnovo;
}

void QVMARIIN::Leggi_Lista_Categorie() {
  Cat_Sel.clear();
  Cat_Sel.addItem(QString());
  for (const QString& voce : inventory::Leggi_Lista_Categorie(ambiente_, Scuola_Sel(0).text().left(4)))
    Cat_Sel.addItem(voce);
  Cat_Sel.setListIndex(0);
}

void QVMARIIN::Leggi_Lista_Ubicazioni() {
  Ubicazione_Sel.clear();
  Ubicazione_Sel.addItem(QString());
  // Kept parallel to the list, with no id for the blank entry at position 0. Both must be filled
  // in the same order, since Ubicazione_Scelta turns a list position into an id through it.
  idUbicazioni_ = {std::nullopt};
  for (const inventory::Voce_Ubicazione& voce :
       inventory::Leggi_Lista_Ubicazioni(ambiente_, Scuola_Sel(0).text().left(4))) {
    Ubicazione_Sel.addItem(voce.testo);
    idUbicazioni_ << voce.id;
  }
  Ubicazione_Sel.setListIndex(0);
}

void QVMARIIN::Leggi_Tab_Rivalutazioni() {
  Tab_Ri_Sel.clear();
  Tab_Ri_Sel.addItem(QString());
  numeriTabelle_ = {0};
  // The qualified name is required: the member function of the same name hides the free one inside
  // the class.
  Tabelle = revaluation::Leggi_Tab_Rivalutazioni(ambiente_, Scuola_Sel(0).text().left(4));
  // The map runs in order of number, so entry and number land at the same position in both lists.
  // Tables 2 and 7 take positions 1 and 2, after the blank entry and its 0.
  for (const auto& [numero, tabella] : Tabelle) {
    Tab_Ri_Sel.addItem(Voce_Tabella(tabella));
    numeriTabelle_.push_back(numero);
  }
  Tab_Ri_Sel.setListIndex(0);
}

void QVMARIIN::Leggi_Tab_Coefficienti() {
  Quote_Amm_Sel.clear();
  Quote_Amm_Sel.addItem(QString());
  for (const QString& classe : Classi_Ammortamento()) Quote_Amm_Sel.addItem(classe);
  Quote_Amm_Sel.setListIndex(0);
}

int QVMARIIN::Tabella_Scelta() const {
  const int i = Tab_Ri_Sel.listIndex();
  // The blank entry and an empty selection (-1) both give 0, the value that makes
  // Calcola_Rivalutazione use the asset's own table.
  return i >= 1 && std::size_t(i) < numeriTabelle_.size() ? numeriTabelle_[std::size_t(i)] : 0;
}

std::optional<int> QVMARIIN::Ubicazione_Scelta() const {
  const int i = Ubicazione_Sel.listIndex();
  // No value stands for no location chosen, which keeps it distinct from a location whose id is 0.
  return i >= 1 && i < idUbicazioni_.size() ? idUbicazioni_.at(i) : std::nullopt;
}

// ---- Enabling rules -------------------------------------------------------------------------------

void QVMARIIN::Abilita_Campi() {
  // Kind of work 0 is the revaluation: it opens the valuation frames and fixes the method filter
  // on "Tutti". The other kinds close the frames, clear the reset tick, return the state filter to
  // "In Carico" and free the method filter.
  const bool rivalutazione = Tipo_Lav(0).value();
  Frame_Esame.setEnabled(rivalutazione);
  Cri_Val.setEnabled(rivalutazione);
  if (rivalutazione) {
    Pilota.setValue(1);
    Tp_sce.setEnabled(true);
    Tp_Riv.setListIndex(0);
    Tp_Riv.setEnabled(false);
  } else {
    Azzera_Tb_Riv.setValue(0);
    Pilota.setValue(0);
    Tp_sce.setListIndex(1);
    Tp_sce.setEnabled(true);
    Tp_Riv.setEnabled(true);
  }
}

void QVMARIIN::Abilita_TP_Val() {
  // Starts from the strictest state, and each branch then opens what its method uses. As the
  // start-date option is cleared here and ticked again only for method 1, a tick removed by the
  // user returns at the next click on that method.
  Su_Tutti.setEnabled(false);
  Dec_conv_dal.setValue(0);
  Dec_conv_dal.setEnabled(false);
  Dt_Rif_Default.setEnabled(false);
  if (Tp_Val(0).value()) {
    Tab_Ri_Sel.setEnabled(true);
    Quote_Amm_Sel.setEnabled(false);
    Val_Minimo.setEnabled(true);
    Arr_Euro.setEnabled(true);
  } else if (Tp_Val(1).value()) {
    Dec_conv_dal.setEnabled(true);
    Dec_conv_dal.setValue(1);
    Dt_Rif_Default.setEnabled(true);
    // Filled only when empty, so a date typed by the user survives a change of method and back.
    if (Dt_Rif_Default.isEmpty() || Dt_Rif_Default.text().isEmpty())
      Dt_Rif_Default.setText(QStringLiteral("01/01/2008"));
    Quote_Amm_Sel.setEnabled(true);
    Val_Minimo.setEnabled(true);
    Tab_Ri_Sel.setEnabled(false);
    Arr_Euro.setEnabled(true);
  } else if (Tp_Val(2).value()) {
    Quote_Amm_Sel.setEnabled(false);
    Tab_Ri_Sel.setEnabled(false);
    // The tick itself may remain, but it has no effect: Calcola_Rivalutazione applies no minimum
    // to an estimate.
    Val_Minimo.setEnabled(false);
    Arr_Euro.setValue(0);
    Arr_Euro.setEnabled(true);
    Su_Tutti.setEnabled(true);
  }
}

// ---- Fields -----------------------------------------------------------------------------------

void QVMARIIN::lasciaSegno() {
  const QString segno = Segno.text().trimmed();
  Segno.setText(segno);
  // The combined signs are accepted only with the equals sign first: "=>" passes, ">=" does not.
  static const QStringList ammessi = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">"),
                                      QStringLiteral("<>"), QStringLiteral("=>"), QStringLiteral("=<")};
  // Restored before the tests, so that only an empty sign takes the cost out of the tab order.
  // Without a sign there is nothing to compare the cost with, and its text is cleared too.
  Costo.setTabStop(true);
  if (segno.isEmpty()) {
    Costo.setText(QString());
    Costo.setTabStop(false);
  } else if (!ammessi.contains(segno)) {
    // An unknown sign stays in the box for correction and the focus goes back to it.
    Segno.setFocus();
  }
}

void QVMARIIN::cambiaDispositivo(int indice) {
  if (Caricamento_In_Corso == 1) return;
  // The printer choice belongs to output 0 and the separator to output 2; any other output
  // disables both.
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

bool QVMARIIN::informa(const QString& testo, platform::Control& campo, bool bip) {
  if (bip) host().beep();
  host().messageBox(testo, platform::mb::Information, caption());
  campo.setFocus();
  // The result is always false, so a check can report its problem and fail in a single return
  // statement.
  return false;
}

}  // namespace inventory::revaluation
