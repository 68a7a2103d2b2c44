#include "prints/students/sel_varie.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/sel_comuni.h"
#include "shell/tasti.h"

namespace prints::students {

using platform::db::Recordset;
using selezioni::Dopo_Errore;
using selezioni::Scrivi;
using selezioni::Ultimi;
using selezioni::Voce_Scelta;

namespace {

// Fills lists from a query: once it is open each list is emptied and gets the empty item, then one
// item per row, and at the end the first item is chosen. The reader stops at its first error,
// leaving the lists with what it had read; false then.
bool riempi(platform::Ambiente& ambiente, std::initializer_list<platform::ComboBox*> liste,
            const QString& nomeSub, const QString& sql,
            const std::function<QString(const Recordset&)>& voce) {
  const bool letta = selezioni::Leggi_Righe(
      ambiente, nomeSub, sql, {},
      [&] {
        for (platform::ComboBox* lista : liste) {
          lista->clear();
          lista->addItem(QString());
        }
      },
      [&](const Recordset& rs) {
        const QString testo = voce(rs);
        for (platform::ComboBox* lista : liste) lista->addItem(testo);
      },
      Dopo_Errore::Si_Ferma);
  if (letta)
    for (platform::ComboBox* lista : liste) lista->setListIndex(0);
  return letta;
}

QString voce(const Recordset& rs, const char* descrizione, const char* codice) {
  return rs.text(QString::fromLatin1(descrizione)) + QStringLiteral(" - ") +
         rs.text(QString::fromLatin1(codice));
}

}  // namespace

Sel_Vari::Sel_Vari(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Sel_Vari"), QStringLiteral("Altre Selezioni")),
      ambiente_(ambiente),
      arrays_(arrays) {
  for (platform::ComboBox* lista : {&Esonero_Sel, &Attivita_Alt_Sel, &Obbligo_Form_Sel, &Contrib_Sit_Sel,
                                    &Contrib_Ese_Sel, &Causa_Cess_Sel}) {
    lista->setEditable(true);
    lista->setHighlightsFocus(false);
  }
  Gruppo_Sel.setMaxLength(4);
  Scuola_Dest_Sel.setMaxLength(10);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);

  Gruppo_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Gruppo_Sel.onLostFocus = [this] { lasciaGruppo(); };
  Scuola_Dest_Sel.onChange = [this] {
    setStatusText(QStringLiteral("codice meccanografico della Scuola di destinazione"));
  };
  Scuola_Dest_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Scuola_Dest_Sel.onLostFocus = [this] { lasciaScuola(); };
  Causa_Cess_Sel.onClick = [this] { aggiornaDestinazione(); };
  Causa_Cess_Sel.onChange = [this] { aggiornaDestinazione(); };
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

void Sel_Vari::onLoad() {
  // The hourglass while the lists are read; the pointer is back once the dialog has loaded.
  const platform::WorkScope clessidra(host(), QString());
  try {
    Leggi_Esoneri();
    Leggi_Obbligo_Formativo();
    Leggi_Sit_Contrib_Esoneri();
    Leggi_Causa_Cessaz();
    Scuola_Dest_Sel.setEnabled(false);
  } catch (const std::exception& e) {
    selezioni::Mostra_Errore_Caricamento(ambiente_, name(), e);
  }
}

void Sel_Vari::Leggi_Esoneri() {
  // The code is kept in six characters at the end of the item, blanks after it.
  riempi(ambiente_, {&Esonero_Sel, &Attivita_Alt_Sel}, QStringLiteral("Leggi_Esoneri"),
         QStringLiteral("SELECT * FROM tb_alu_mat ORDER BY fs_mat_desc"), [](const Recordset& rs) {
           return rs.text(QStringLiteral("fs_mat_desc")) + QStringLiteral(" - ") +
                  (rs.text(QStringLiteral("fs_mat_id")) + QStringLiteral("    ")).left(6);
         });
}

void Sel_Vari::Leggi_Obbligo_Formativo() {
  riempi(ambiente_, {&Obbligo_Form_Sel}, QStringLiteral("Leggi_Obbligo_Formativo"),
         QStringLiteral("SELECT * FROM tb_alu_ofmt ORDER BY fs_ofmt_desc"),
         [](const Recordset& rs) { return voce(rs, "fs_ofmt_desc", "fs_ofmt_id"); });
}

void Sel_Vari::Leggi_Sit_Contrib_Esoneri() {
  // Both lists are read under one name; the second only when the first was read to the end.
  const QString nome = QStringLiteral("Leggi_Sit_contrib_Esoneri");
  if (!riempi(ambiente_, {&Contrib_Sit_Sel}, nome,
              QStringLiteral("SELECT * FROM tb_alu_stax ORDER BY fs_stax_desc"),
              [](const Recordset& rs) { return voce(rs, "fs_stax_desc", "fs_stax_id"); }))
    return;
  riempi(ambiente_, {&Contrib_Ese_Sel}, nome,
         QStringLiteral("SELECT * FROM tb_alu_etax ORDER BY fs_etax_desc"),
         [](const Recordset& rs) { return voce(rs, "fs_etax_desc", "fs_etax_id"); });
}

void Sel_Vari::Leggi_Causa_Cessaz() {
  Causa_Cess_Sel.clear();
  for (const char* causa : {"", "Trasferimento", "Proscioglimento", "Interruzione formale con atto ufficiale",
                            "Interruzione non giustificata o motivata"})
    Causa_Cess_Sel.addItem(QString::fromLatin1(causa));
  Causa_Cess_Sel.setListIndex(0);
}

void Sel_Vari::lasciaGruppo() {
  const QString gruppo = Gruppo_Sel.text().trimmed();
  Gruppo_Sel.setText(gruppo.isEmpty() ? gruppo : gruppo.leftJustified(4, QLatin1Char(' '), true));
}

void Sel_Vari::lasciaScuola() {
  Scuola_Dest_Sel.setText(Scuola_Dest_Sel.text().toUpper().trimmed());
  setStatusText(QString());
}

void Sel_Vari::aggiornaDestinazione() {
  if (Causa_Cess_Sel.listIndex() == 1) {
    Scuola_Dest_Sel.setEnabled(true);
    return;
  }
  Scuola_Dest_Sel.setText(QString());
  Scuola_Dest_Sel.setEnabled(false);
}

void Sel_Vari::conferma() {
  QString selezione = Selezione_Varie_Vuota();
  Scrivi(selezione, 1, Gruppo_Sel.text(), 4);
  Scrivi(selezione, 5, No_Assicur_Sel.isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 6, Gruppo_Sport_Sel.isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 7, Serv_Mensa_Sel.isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 8, Ultimi(Voce_Scelta(Esonero_Sel), 6), 6);
  Scrivi(selezione, 14, Ultimi(Voce_Scelta(Attivita_Alt_Sel), 6), 6);
  Scrivi(selezione, 20, Ultimi(Voce_Scelta(Obbligo_Form_Sel), 2), 2);
  Scrivi(selezione, 22, Ultimi(Voce_Scelta(Contrib_Sit_Sel), 4), 4);
  Scrivi(selezione, 26, Ultimi(Voce_Scelta(Contrib_Ese_Sel), 4), 4);
  // The number of the chosen cause; text typed without choosing one makes it -1, of which the
  // place keeps the sign.
  Scrivi(selezione, 30, QString::number(Causa_Cess_Sel.listIndex()).left(1), 1);
  Scrivi(selezione, 31, Scuola_Dest_Sel.text(), 10);
  arrays_.Selezioni_Stampa[2] = selezione;
  unload();
}

void Sel_Vari::annulla() {
  // The cause goes back to none, which disables the destination box.
  for (platform::ComboBox* lista : {&Esonero_Sel, &Attivita_Alt_Sel, &Obbligo_Form_Sel, &Contrib_Sit_Sel,
                                    &Contrib_Ese_Sel, &Causa_Cess_Sel})
    lista->setListIndex(0);
  Gruppo_Sel.setText(QString());
  Scuola_Dest_Sel.setText(QString());
  No_Assicur_Sel.setValue(0);
  Gruppo_Sport_Sel.setValue(0);
  Serv_Mensa_Sel.setValue(0);
}

}  // namespace prints::students
