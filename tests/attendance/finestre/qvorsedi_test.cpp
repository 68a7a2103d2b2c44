// The terminal-site window on the demo database: the code padding, showing sites with their
// referents, the lists, saving and deleting, and the listing.

#include "attendance/finestre/qvorsedi.h"

#include "attendance/sedi.h"
#include "output/list_rec.h"
#include "prova_finestre.h"
#include "shell/globali.h"

namespace prova_presenze {

using attendance::QVORSEDI;

class FinestraSedi : public ProvaFinestre {
 protected:
  void SetUp() override {
    // The override hides the base SetUp, so it has to be called by name; without it the printer
    // and the temporary folder would be missing from the settings.
    ProvaFinestre::SetUp();
    // The program registers the site list at start-up.
    attendance::Registra_Liste_Presenze(ambiente());
  }
  // Moving the focus from Cod to Desc is what starts the lookup. Cod must be enabled: a site that
  // is found closes it, so a test that looks up a second site in the same window opens it again
  // first.
  static void cerca(QVORSEDI& f, const QString& codice) {
    ASSERT_TRUE(f.Cod.focus());
    f.Cod.edit(codice);
    f.Desc.focus();
  }
  // Replaces the field's content as a user would. The focus then goes to the given control, so
  // that the checks made on leaving the field run before the test goes on.
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  QString colonna(const QString& nome, const QString& id) {
    // The column name is joined into the text because a placeholder can stand for a value but not
    // for an identifier; the id is bound. A missing row gives an empty string, the same as an
    // empty column.
    return valore(QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM tb_peo_sedi_brondal WHERE fs_sedi_id = ?"),
                  {id})
        .toString();
  }
};

TEST_F(FinestraSedi, MostraLeSediConIReferenti) {
  QVORSEDI& f = apri<QVORSEDI>();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(f.Cod.hasFocus());
  const QString primo = colonna(QStringLiteral("fs_sedi_amm1"), QStringLiteral("001"));
  const auto nome = attendance::Nome_Dipendente(ambiente(), primo);
  // A fatal check, since reading *nome below from an empty optional is undefined behaviour.
  ASSERT_TRUE(nome.has_value());
  // The code is filled with zeros on the left up to three characters: "1" becomes "001", while
  // "003" further down is already full length.
  cerca(f, QStringLiteral("1"));
  EXPECT_EQ(f.Cod.text(), QStringLiteral("001"));
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Sede centrale - ingresso"));
  EXPECT_EQ(f.Ref(0).text(), primo);
  EXPECT_EQ(f.Des_Ref(0).caption(), *nome);
  EXPECT_FALSE(f.Des_Ref(1).caption().isEmpty());
  EXPECT_EQ(f.Ref(2).text(), QString());
  // A site that is found locks its key and opens the delete button, so the fields on screen stay
  // tied to the code they were read with.
  EXPECT_FALSE(f.Cod.enabled());
  EXPECT_TRUE(f.Rimuovi.enabled());
  EXPECT_TRUE(f.Desc.hasFocus());
  // Fewer referents: no name of the site before stays on screen; one that no employee has.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("2"));
  EXPECT_EQ(f.Ref(0).text(), QString());
  EXPECT_EQ(f.Des_Ref(0).caption(), QString());
  // A referent's code is shown as stored even when no employee has it; just the name beside it
  // stays empty.
  EXPECT_EQ(f.Ref(1).text(), QStringLiteral("ZZ9999"));
  EXPECT_EQ(f.Des_Ref(1).caption(), QString());
  EXPECT_EQ(f.Ok_Esiste, 1);
  // Null referents.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("003"));
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Palestra"));
  EXPECT_EQ(f.Ref(0).text(), QString());
}

TEST_F(FinestraSedi, NuovaSedeSalvataConReferentiVuoti) {
  QVORSEDI& f = apri<QVORSEDI>();
  // The answer is queued before the click because the message comes up while the click is being
  // handled.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice non può essere nullo."));
  EXPECT_TRUE(f.Salva.click());
  // The padding works on text, not on numbers: "A" gives "00A".
  cerca(f, QStringLiteral("A"));
  EXPECT_EQ(f.Cod.text(), QStringLiteral("00A"));
  EXPECT_EQ(f.Ok_Esiste, 0);
  EXPECT_FALSE(f.Rimuovi.enabled());
  host().answerMessage(mb::Ok, QStringLiteral("La descrizione non può essere nulla."));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Desc.hasFocus());
  // The apostrophe checks that a quote in the description reaches the table unchanged and does not
  // end the SQL text.
  scrivi(f.Desc, QStringLiteral("Sala dell'Aula Magna"), f.Ref(0));
  // An unknown referent gets no name but does not stop the save: XX1 is found in the table
  // afterwards.
  scrivi(f.Ref(1), QStringLiteral("XX1"), f.Ref(2));
  EXPECT_EQ(f.Des_Ref(1).caption(), QString());
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Cod.hasFocus());
  EXPECT_EQ(f.Desc.text(), QString());
  EXPECT_EQ(colonna(QStringLiteral("fs_sedi_desc"), QStringLiteral("00A")), QStringLiteral("Sala dell'Aula Magna"));
  // An empty referent is stored as one blank, and the lookup below turns that blank back into an
  // empty field.
  EXPECT_EQ(colonna(QStringLiteral("fs_sedi_amm1"), QStringLiteral("00A")), QStringLiteral(" "));
  EXPECT_EQ(colonna(QStringLiteral("fs_sedi_amm2"), QStringLiteral("00A")), QStringLiteral("XX1"));
  // Read back: empty referent fields.
  cerca(f, QStringLiteral("00A"));
  EXPECT_EQ(f.Ref(0).text(), QString());
  EXPECT_EQ(f.Ref(1).text(), QStringLiteral("XX1"));
}

TEST_F(FinestraSedi, ListeDelleSediEDeiDipendenti) {
  QVORSEDI& f = apri<QVORSEDI>();
  QString tipo;
  QStringList righe;
  // The callback runs while the list window is open, inside the key press below, so it has to be
  // registered first. It reads Modo_Chiamata there to catch the value in force for this list: "11"
  // for the sites, "8" for the employees.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    tipo = shell::globali(ambiente()).Modo_Chiamata;
    righe.clear();
    for (int i = 0; i < l.Lista.listCount(); ++i) righe << l.Lista.list(i);
    // Rows count from 0, so this picks the second one, site 002.
    l.Lista.choose(1);
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.Cod.focus());
  f.Cod.edit(QStringLiteral("9"));
  // 117 is the key code of F6. The "9" typed before it is replaced by the code picked from the
  // list.
  f.Cod.pressKeyDown(117);
  EXPECT_EQ(tipo, QStringLiteral("11"));
  EXPECT_EQ(righe, (QStringList{QStringLiteral("001 | Sede centrale - ingresso"),
                                QStringLiteral("002 | Plesso della scuola primaria"), QStringLiteral("003 | Palestra")}));
  EXPECT_EQ(f.Cod.text(), QStringLiteral("002"));
  // A pick completes the lookup by itself: the site is loaded and the focus is on the description,
  // as after typing the code.
  EXPECT_EQ(f.Ok_Esiste, 1);
  EXPECT_TRUE(f.Desc.hasFocus());
  // A referent picked from the employee list by a click on its label.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    tipo = shell::globali(ambiente()).Modo_Chiamata;
    righe.clear();
    for (int i = 0; i < l.Lista.listCount(); ++i) righe << l.Lista.list(i);
    l.Lista.choose(0);
    l.CmdOk.click();
  });
  EXPECT_TRUE(f.Ref_Sedi(2).click());
  EXPECT_EQ(tipo, QStringLiteral("8"));
  ASSERT_FALSE(righe.isEmpty());
  // The expected values come from the row itself, so the test does not depend on which employee is
  // listed first. A row reads "code | name"; splitting at the bar and trimming gives the two
  // parts.
  const QStringList parti = righe.first().split(QLatin1Char('|'));
  EXPECT_EQ(f.Ref(2).text(), parti.value(0).trimmed());
  EXPECT_EQ(f.Des_Ref(2).caption(), parti.value(1).trimmed());
  EXPECT_TRUE(f.Ref(2).hasFocus());
  // Cancel changes nothing.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) { l.CmdAnnulla.click(); });
  EXPECT_TRUE(f.Cod_Op.click());
  EXPECT_EQ(f.Cod.text(), QStringLiteral("002"));
}

TEST_F(FinestraSedi, CancellaConConferma) {
  QVORSEDI& f = apri<QVORSEDI>();
  cerca(f, QStringLiteral("3"));
  // The same question is answered No and then Yes; the row count, 1 and then 0, shows that the
  // delete waits for the answer.
  host().answerMessage(mb::No, QVORSEDI::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_sedi_brondal WHERE fs_sedi_id = '003'")), 1);
  host().answerMessage(mb::Yes, QVORSEDI::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_sedi_brondal WHERE fs_sedi_id = '003'")), 0);
  EXPECT_EQ(f.Cod.text(), QString());
  EXPECT_TRUE(f.Cod.hasFocus());
}

TEST_F(FinestraSedi, ListinoSuVideoEFileConTab) {
  QVORSEDI& f = apri<QVORSEDI>();
  EXPECT_TRUE(f.Tp_Lav(1).click());
  EXPECT_TRUE(f.Cms_Stampa.click());
  confrontaOro(QStringLiteral("sedi/video.txt"), chiudiVideo());
  EXPECT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  // The separator is typed as a character code, 9 for TAB, and is taken when the focus moves on to
  // the date.
  f.Sep_Campo.edit(QStringLiteral("9"));
  f.Data_Stampa.focus();
  host().answerSaveFile(fileUscita(QStringLiteral("Tab_Sedi_Rilevatori.xlsx")));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.Cms_Stampa.click());
  // The name chosen ends in .xlsx, but the listing is found under the same name with .txt.
  const QByteArray testo = leggi(fileUscita(QStringLiteral("Tab_Sedi_Rilevatori.txt")));
  for (const QByteArray& riga : testo.split('\n'))
    if (!riga.isEmpty()) {
      // The split removes just the '\n', so a '\r' before it would count in the 133 bytes. The
      // empty piece after the last newline is skipped.
      EXPECT_EQ(riga.size(), 133);
    }
  confrontaOro(QStringLiteral("sedi/file_tab.txt"), testo);
  // An empty table writes nothing and says nothing.
  db().execute(QStringLiteral("DELETE FROM tb_peo_sedi_brondal"));
  EXPECT_TRUE(f.dstampa(1).click());
  // Counted before the click, because the message of the file listing above is already on record.
  const std::size_t messaggi = host().messages().size();
  EXPECT_TRUE(f.Cms_Stampa.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
  EXPECT_EQ(host().messages().size(), messaggi);
}

}  // namespace prova_presenze
