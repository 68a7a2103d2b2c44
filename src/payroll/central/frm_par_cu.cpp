/*
 * Runs the parameter dialog from load to write. The constructor wires the keyboard and focus
 * handlers, onLoad fills the controls from record 1 and keeps what it read in campi_ and
 * esistente_, and okClick checks the controls, lays them over a copy of campi_ and writes the
 * result. The static mostra blocks on the modal form and returns accettato_, which becomes true
 * only after a write that did not throw.
 */
#include "payroll/central/frm_par_cu.h"

#include "payroll/central/qvstgecu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

namespace payroll::cedolino_unico {

// In the order of Tx_Cu(0) to Tx_Cu(5): okClick uses the index of the empty box to pick its
// message.
const QString FrmParCU::Messaggi_Vuoti[6] = {
    QStringLiteral("Occorre Impostare il codice Ente"),
    QStringLiteral("Occorre Impostare il Codice dell'Ufficio Responsabile"),
    QStringLiteral("Occorre Impostare il Codice dell'Ufficio di Servizio"),
    QStringLiteral("Occorre Impostare il Percorso di Origine del file"),
    QStringLiteral("Occorre Impostare il Nome del file Matrice"),
    QStringLiteral("Occorre Impostare il Percorso del file Generato")};

FrmParCU::FrmParCU(platform::Ambiente& ambiente, bool stipendi)
    : Form(ambiente.host(), QStringLiteral("FrmParCU"), Titolo), ambiente_(ambiente), stipendi_(stipendi) {
  // The groups hold indexes 0 to 2, 3 to 5 and 6 to 8, so they merge into Tx_Cu without a clash.
  for (auto* gruppo : {&Tx_Generali, &Tx_File, &Tx_Ferie})
    for (const int i : gruppo->indexes()) Tx_Cu.add((*gruppo)(i));
  // By Tx_Cu index: three codes, then two paths with the file name between them, then three
  // counters.
  const int lunghezze[9] = {4, 2, 4, 250, 250, 250, 10, 10, 10};
  for (int i = 0; i < 9; ++i) {
    platform::TextBox& t = Tx_Cu(i);
    t.setMaxLength(lunghezze[i]);
    t.onGotFocus = [&t] {
      t.selectAll();
      t.setText(t.text().trimmed());
      t.selectAll();
    };
    t.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    // Leaving a box turns its text to upper case, which is why okClick compares the file extension
    // in lower case.
    t.onLostFocus = [&t] { t.setText(t.text().trimmed().toUpper()); };
  }
  for (const int i : Dt_Ass.indexes()) {
    platform::DateBox& d = Dt_Ass(i);
    d.onGotFocus = [&d] { d.selectAll(); };
    shell::Tasti_Data(ambiente_, d);
  }
  CmdOK.setDefault(true);
  CmdOK.onClick = [this] { okClick(); };
  // Escape is a cancel, as the close box: nothing is written.
  for (platform::Control* c : controls()) {
    // The handler already on the control is captured and still gets the other keys. This loop must
    // therefore stay after the wiring above, or a later assignment would replace the Escape
    // handling.
    c->onKeyDown = [this, prima = c->onKeyDown](int& codice, int maiuscole) {
      if (codice == platform::keys::Escape) {
        codice = 0;
        unload();
        return;
      }
      if (prima) prima(codice, maiuscole);
    };
  }
}

FrmParCU::~FrmParCU() = default;

bool FrmParCU::mostra(QVSTGECU& form, platform::Ambiente& ambiente) {
  return mostra(ambiente, form.Tp_Opz == 1);
}

bool FrmParCU::mostra(platform::Ambiente& ambiente, bool stipendi) {
  FrmParCU dialogo(ambiente, stipendi);
  ambiente.host().showModal(dialogo);
  return dialogo.accettato();
}

void FrmParCU::informa(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

void FrmParCU::onLoad() {
  Frm_Par_Sti.setVisible(stipendi_);
  Frm_par_ferie.setVisible(stipendi_);
  Parametri_CU valori;
  short non_trovato = 0;
  // A zero in non_trovato means the record was found; the flag is kept because the write needs it
  // too.
  Leggi_Tb_sti_cu_par_brondal(ambiente_, non_trovato, 1, valori);
  esistente_ = non_trovato == 0;
  campi_ = Campi_Da_Parametri(esistente_, valori);
  // The controls of the hidden frames are filled as well, because okClick reads them back in both
  // modes.
  for (int i = 0; i < 6; ++i) Tx_Cu(i).setText(campi_.testi[static_cast<size_t>(i)]);
  for (int i = 0; i < 7; ++i) Par_St_Voci(i).setValue(campi_.voci[static_cast<size_t>(i)] ? 1 : 0);
  for (int i = 0; i < 2; ++i) Dt_Ass(i).setText(platform::DateBox::maskedText(campi_.date[static_cast<size_t>(i)]));
  for (int i = 0; i < 3; ++i) Tx_Cu(6 + i).setText(campi_.contatori[static_cast<size_t>(i)]);
}

// Returns false so that a failing check can report, move the focus and give its result in one
// statement.
bool FrmParCU::controlla(int indice, const QString& messaggio) {
  informa(messaggio);
  Tx_Cu(indice).setFocus();
  return false;
}

bool FrmParCU::verificaCartella(int indice) {
  platform::TextBox& t = Tx_Cu(indice);
  // The backslash is added in the box itself, so "C:\DATI" is checked, shown and stored as
  // "C:\DATI\".
  if (!t.text().endsWith(QLatin1Char('\\'))) t.setText(t.text() + QLatin1Char('\\'));
  if (Verifica_Path(ambiente_, t.text()) == 0) return true;
  return controlla(indice, Messaggio_Percorso);
}

void FrmParCU::okClick() {
  for (int i = 0; i < 6; ++i)
    if (Tx_Cu(i).text().trimmed().isEmpty()) {
      controlla(i, Messaggi_Vuoti[i]);
      return;
    }
  if (!verificaCartella(3)) return;
  if (Tx_Cu(4).text().right(4).toLower() != QStringLiteral(".rtf")) {
    controlla(4, Messaggio_Rtf);
    return;
  }
  if (!verificaCartella(5)) return;
  Campi_Par_CU campi = campi_;
  for (int i = 0; i < 6; ++i) campi.testi[static_cast<size_t>(i)] = Tx_Cu(i).text();
  for (int i = 0; i < 7; ++i) campi.voci[static_cast<size_t>(i)] = Par_St_Voci(i).isTicked();
  if (stipendi_) {
    bool almenoUna = false;
    // Switches 0 to 5 choose what is calculated; switch 6 concerns the protocol prompt and does
    // not satisfy this check.
    for (int i = 0; i < 6; ++i) almenoUna = almenoUna || campi.voci[static_cast<size_t>(i)];
    if (!almenoUna) {
      informa(Messaggio_Voci);
      Par_St_Voci(0).setFocus();
      return;
    }
  }
  for (int i = 0; i < 2; ++i) campi.date[static_cast<size_t>(i)] = Dt_Ass(i).text();
  for (int i = 0; i < 3; ++i) campi.contatori[static_cast<size_t>(i)] = Tx_Cu(6 + i).text();
  Parametri_CU valori;
  for (int i = 0; i < 6; ++i) valori[static_cast<size_t>(i)] = campi.testi[static_cast<size_t>(i)];
  // The first six values are the text boxes as they stand; the salary settings are composed into a
  // single further value.
  valori[Par_Stipendi] = Componi_Parametri_Stipendi_CU(campi);
  try {
    Scrive_su_tb_sti_cu_par_brondal(ambiente_, esistente_, 1, valori);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Scrive_su_tb_sti_cu_par_brondal"), e);
    // After a failed write the dialog stays open with the entries intact, so OK can be pressed
    // again.
    return;
  }
  accettato_ = true;
  unload();
}

}  // namespace payroll::cedolino_unico
