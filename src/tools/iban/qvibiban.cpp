#include "tools/iban/qvibiban.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"
#include "tools/iban/calcolo_iban.h"

namespace tools {

namespace mb = platform::mb;

QVIBIBAN::QVIBIBAN(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVIBIBAN"), QStringLiteral("Calcolo codici IBAN BBAN")),
      ambiente_(ambiente) {
  Cod_Iso.setMaxLength(2);
  Abi.setMaxLength(5);
  Cab.setMaxLength(5);
  N_cc.setMaxLength(12);
  Iban.setMaxLength(4);
  BIBAN.setMaxLength(30);
  Iban.setEnabled(false);
  BIBAN.setEnabled(false);
  for (const int i : Tp_Elab.indexes()) Tp_Elab(i).onClick = [this] { Personalizza(); };
  for (platform::TextBox* casella : {&Cod_Iso, &Abi, &Cab, &N_cc}) {
    casella->onGotFocus = [casella] { casella->selectAll(); };
    casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  }
  Cod_Iso.onLostFocus = [this] { lasciaCodIso(); };
  Abi.onLostFocus = [this] { lasciaAbiCab(Abi); };
  Cab.onLostFocus = [this] { lasciaAbiCab(Cab); };
  N_cc.onLostFocus = [this] { lasciaConto(); };
  Cmd_Ok.onClick = [this] { tastoOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
}

QVIBIBAN::~QVIBIBAN() = default;

void QVIBIBAN::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
  g.Cod_Programma = Cod_Programma;
  // The first control of the tab order takes the focus and so picks the manual kind.
  Tp_Elab(0).setValue(true);
  Personalizza();
  Tp_Elab(0).setFocus();
}

void QVIBIBAN::Personalizza() {
  for (platform::TextBox* casella : {&Cod_Iso, &Abi, &Cab, &N_cc}) {
    casella->setEnabled(false);
    casella->setText(QString());
  }
  El_Sempre.setValue(0);
  El_Sempre.setEnabled(true);
  if (Tp_Elab(0).value()) {
    for (platform::TextBox* casella : {&Cod_Iso, &Abi, &Cab, &N_cc}) casella->setEnabled(true);
    El_Sempre.setEnabled(false);
  }
}

void QVIBIBAN::lasciaCodIso() {
  QString testo = Cod_Iso.text().toUpper().trimmed();
  if (testo.isEmpty()) testo = QStringLiteral("IT");
  Cod_Iso.setText(testo);
}

void QVIBIBAN::lasciaAbiCab(platform::TextBox& casella) {
  casella.setText((QStringLiteral("00000") + casella.text().trimmed()).right(5));
  if (casella.text() == QStringLiteral("00000")) {
    host().messageBox(Messaggio_Abi_Cab);
    Cod_Iso.setFocus();
  }
}

void QVIBIBAN::lasciaConto() {
  N_cc.setText((QString(12, QLatin1Char('0')) + N_cc.text().trimmed()).right(12).toUpper());
  const QString testo = N_cc.text();
  if (testo.contains(QLatin1Char('.')) || testo.contains(QLatin1Char(','))) {
    host().messageBox(QStringLiteral("I caratteri <.> e <,> non sono ammessi."));
    Cod_Iso.setFocus();
  } else if (testo == QString(12, QLatin1Char('0'))) {
    host().messageBox(QStringLiteral("Occorre indicare un valore valido di 12 cifre"));
    Cod_Iso.setFocus();
  }
}

void QVIBIBAN::tastoOk() {
  int N_ro = 0;
  try {
    if (Tp_Elab(0).value()) {
      QString iso = Cod_Iso.text();
      QString c_iban, c_biban, mancano;
      CalcolaIbanBban(iso, N_cc.text(), Abi.text(), Cab.text(), c_iban, c_biban, mancano);
      if (!mancano.isEmpty()) {
        host().messageBox(QStringLiteral("Per il corretto calcolo sono necessari i seguenti elementi:") +
                          shell::ACapo + mancano);
        Cod_Iso.setFocus();
      } else {
        Iban.setText(c_iban);
        BIBAN.setText(c_biban);
      }
    } else if (Tp_Elab(1).value() || Tp_Elab(2).value()) {
      const platform::WorkScope attesa(host(), caption());
      if (Tp_Elab(1).value())
        Elabora_Dipendenti(N_ro);
      else
        Elabora_Deb_Cred(N_ro);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Cmd_Ok"), e);
  }
  setStatusText(QString());
  if (Tp_Elab(0).value()) return;
  Iban.setText(QString());
  BIBAN.setText(QString());
  if (N_ro > 0)
    host().messageBox(QStringLiteral("Sono state aggiornate n.ro ") + shell::Str(N_ro) + QStringLiteral(" anagrafiche."),
                      mb::Information, caption());
  else
    host().messageBox(QStringLiteral("Non ci sono anagrafiche da aggiornare."), mb::Information, caption());
}

}  // namespace tools
