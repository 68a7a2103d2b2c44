/*
 * Opens the three selection dialogs one after the other on the demo data and checks that their
 * lists are filled. Each script is queued before its showModal, which runs it, and ends with OK.
 * The dialogs share one set of print arrays, and the whole run must end without messages.
 */
#include "../prova_alunni.h"

#include "prints/students/sel_anagrafica.h"
#include "prints/students/sel_curriculum.h"
#include "prints/students/sel_varie.h"

namespace prova_alunni {

using prints::students::Sel_Anag;
using prints::students::Sel_Curr;
using prints::students::Sel_Vari;

// The selection dialogs on the demo database as generated: every list offers something to choose.
class DialoghiDemo : public ProvaAlunni {
 protected:
  // Set in the constructor because the fixture's SetUp runs after it.
  DialoghiDemo() { datiPropri = false; }
  output::Array_Stampa a;
};

TEST_F(DialoghiDemo, OgniListaHaVoci) {
  host().onModal<Sel_Anag>(QStringLiteral("Sel_Anag"), [](Sel_Anag& d) {
    // The municipalities are loaded by this button, so it comes before the check of the lists.
    ASSERT_TRUE(d.Car_Com.click());
    for (const platform::ComboBox* lista : {&d.Cittadinanza_Sel, &d.Com_Na_Sel, &d.Frazioni_Sel}) {
      // Adds the name of the list to a failure, which would otherwise point to the same line for
      // all of them.
      SCOPED_TRACE(lista->name().toStdString());
      EXPECT_GT(lista->listCount(), 2);
    }
    EXPECT_TRUE(d.CmdOK.click());
  });
  Sel_Anag anagrafica(ambiente(), a);
  host().showModal(anagrafica);

  host().onModal<Sel_Curr>(QStringLiteral("Sel_Curr"), [](Sel_Curr& d) {
    for (const platform::ComboBox* lista :
         {&d.Prov_Pr_Sel, &d.Prov_Tp_Sel, &d.FornitoDi_Sel, &d.Piano_Studi_Sel, &d.Esito_Sel, &d.Voto_Sel,
          &d.Trasporto, &d.Attivita_OF, &d.Orario}) {
      SCOPED_TRACE(lista->name().toStdString());
      EXPECT_GT(lista->listCount(), 1);
    }
    // The schools of a province and an order.
    ASSERT_TRUE(d.Prov_Pr_Sel.choose(QStringLiteral("PG")));
    ASSERT_TRUE(d.Prov_Tp_Sel.choose(QStringLiteral("EE")));
    // Moves the focus away from the two choices before the schools are read.
    ASSERT_TRUE(d.Esito_Sel.focus());
    EXPECT_GT(d.Prov_Sc_Sel.listCount(), 1);
    // Starts from 1 because the first row is not a school. Codes begin with the province and the
    // order, here "PG" and "EE".
    for (int i = 1; i < d.Prov_Sc_Sel.listCount(); ++i) EXPECT_TRUE(d.Prov_Sc_Sel.list(i).startsWith("PGEE"));
    EXPECT_TRUE(d.CmdOk.click());
  });
  Sel_Curr curricolo(ambiente(), a, {});
  host().showModal(curricolo);

  host().onModal<Sel_Vari>(QStringLiteral("Sel_Vari"), [](Sel_Vari& d) {
    for (const platform::ComboBox* lista :
         {&d.Esonero_Sel, &d.Obbligo_Form_Sel, &d.Contrib_Sit_Sel, &d.Contrib_Ese_Sel}) {
      SCOPED_TRACE(lista->name().toStdString());
      EXPECT_GT(lista->listCount(), 1);
    }
    EXPECT_TRUE(d.CmdOk.click());
  });
  Sel_Vari varie(ambiente(), a);
  host().showModal(varie);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_alunni
