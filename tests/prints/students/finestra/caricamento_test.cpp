/*
 * Opens the student print window in its two modes and checks what loading leaves behind: captions,
 * control states, list contents, column widths and messages. Loading reads the database and the
 * shared ini file in one go, so a test arranges both, and queues answers for the messages it
 * expects, before it calls apri. Some tests then call a reader of the open window directly to
 * refill one list. One fixture runs on the demo data instead of the tests' own, and another
 * repeats a shared check for each main school case.
 */
#include "../../casi_scuola_principale.h"
#include "../prova_alunni.h"

#include "shell/fine_programma.h"
#include "shell/messaggi.h"

namespace prova_alunni {

namespace {

using prints::students::Sezione_Lunghezze_Alunni;

}  // namespace

class CaricamentoAlunni : public ProvaAlunni {};

TEST_F(CaricamentoAlunni, InModoElenchiLaFinestraPreparaIControlli) {
  QVALSTAL& f = apri(QStringLiteral("E"));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI"));
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_EQ(g.Cod_Area, QStringLiteral("ALU"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("101"));
  EXPECT_EQ(g.Modo_Esecuzione, QStringLiteral("E"));

  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_TRUE(f.Opz_I_F(0).value());
  EXPECT_EQ(f.Tipo_Ricerca_Alunni, QStringLiteral("1"));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // The box holds the character code and Br the character itself: 124 is "|".
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2025"));
  // The list type is spelled out because the controls are of different classes and no common
  // pointer type could be deduced. Anno_Sc2 is off because it follows from Anno_Sc1.
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&f.Sep_Campo, &f.Anno_Sc2, &f.Anno, &f.Sez, &f.Altri_Dati5})
    EXPECT_FALSE(c->enabled()) << c->name().toStdString();
  for (const int i : f.LR.indexes()) EXPECT_FALSE(f.LR(i).enabled());
  for (const int i : f.Vis_Sel.indexes()) {
    EXPECT_FALSE(f.Vis_Sel(i).enabled());
    EXPECT_EQ(f.Vis_Sel(i).text(), QStringLiteral("N"));
  }
  EXPECT_TRUE(f.Sost_Campi.visible());
  EXPECT_FALSE(f.Sost_Campi.enabled());
  EXPECT_FALSE(f.Edit_Testo.visible());
  EXPECT_FALSE(f.Altre_Sel.visible());
  EXPECT_FALSE(f.Frm_Voti.visible());
  EXPECT_TRUE(f.Frm_Anagrafico.visible());
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());

  // The nothing-chosen selections.
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[0], QString(40, '0') + QStringLiteral("     *"));
  // These strings are positional, so their length counts as much as their content: 43 + 22 + 13 =
  // 78 characters here, 40 + 5 + 1 = 46 in the one before.
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1], QString(43, '0') + QString(22, ' ') + QString(13, '0'));
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[2], QString(40, '0'));

  // The lists: the schools with the selected one chosen, its classes with their course, only the
  // chosen class's course (the course box then off), the second time fraction, the consent levels.
  ASSERT_EQ(f.Scuola_Sel.listCount(), 6);
  EXPECT_TRUE(f.Scuola_Sel.list(0).startsWith(QLatin1String("0001 - ISTITUTO COMPRENSIVO - ")));
  // Five schools are followed by a blank entry, the way to choose none.
  EXPECT_TRUE(f.Scuola_Sel.list(5).isEmpty());
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 0);
  EXPECT_EQ(voci(f.Classe_Sel), QStringList({QStringLiteral("1A + MM01 - SECONDARIA I GRADO"),
                                             QStringLiteral("2A + MM01 - SECONDARIA I GRADO"),
                                             QStringLiteral("3B + EE01 - PRIMARIA"), QString()}));
  // Id_Classi runs parallel to Classe_Sel: entry 2 of the list, "3B", has its key at index 2, and
  // the blank entry has an empty key. Reordering one without the other would select the wrong
  // class.
  EXPECT_EQ(f.Id_Classi[0], QStringLiteral("C01"));
  EXPECT_EQ(f.Id_Classi[2], QStringLiteral("C03"));
  EXPECT_TRUE(f.Id_Classi[3].isEmpty());
  EXPECT_EQ(f.Classe_Sel.listIndex(), 0);
  EXPECT_EQ(voci(f.Corso_Sel),
            QStringList({QStringLiteral("MM01 - SECONDARIA I GRADO - LICENZA MEDIA"), QString()}));
  EXPECT_FALSE(f.Corso_Sel.enabled());
  EXPECT_EQ(voci(f.Lista_Fraz_Temp), QStringList({QStringLiteral("1 - PRIMO QUADRIMESTRE"),
                                                  QStringLiteral("2 - SECONDO QUADRIMESTRE")}));
  EXPECT_EQ(f.Lista_Fraz_Temp.listIndex(), 1);
  EXPECT_EQ(voci(f.Autorizzazione_Sel), QStringList({QStringLiteral("Nessun Utilizzo Dati Personali"),
                                                     QStringLiteral("Utilizzo Compreto Dati Personali"),
                                                     QStringLiteral("Diffuzione Dati Foto Immagini")}));
  // -1 means that no entry is selected; this list has no blank entry to stand for that.
  EXPECT_EQ(f.Autorizzazione_Sel.listIndex(), -1);

  // The default widths: surname 30, name 20.
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 30);
  // The index is the field code, the same number the tick boxes use: Da_Anagrafico(3) is the
  // surname and its width is at index 3.
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[4], 20);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[47], 20);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_5[1], 99);
}

TEST_F(CaricamentoAlunni, InModoDocumentiLaFinestraMostraIModelli) {
  // The models must be in place before the window opens, because the list checked below is filled
  // while it loads.
  preparaDocumenti({QStringLiteral("DIPLOMAM.TXT"), QStringLiteral("Pagella.rtf")});
  QVALSTAL& f = apri(QStringLiteral("D"));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DOCUMENTI SCOLASTICI"));
  EXPECT_EQ(shell::globali(ambiente()).Modo_Esecuzione, QStringLiteral("D"));
  // Both modes share one form. Frm_Anagrafico and Sost_Campi, hidden here, are visible in mode
  // "E", while Edit_Testo and Altre_Sel are the other way round.
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&f.Frm_Anagrafico, &f.Frm_Altri_Dati, &f.Riga_Sep,
                                                 &f.Stampa_Intestazione, &f.St_Totali, &f.Sost_Campi})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  EXPECT_TRUE(f.Edit_Testo.visible());
  EXPECT_TRUE(f.Altre_Sel.visible());
  EXPECT_FALSE(f.Frm_Voti.visible());
  EXPECT_FALSE(f.Anno_Deb1.enabled());
  EXPECT_FALSE(f.Anno_Deb2.enabled());
  // The blank entry comes first in this list, unlike the school, class and course lists, where it
  // comes last.
  EXPECT_EQ(voci(f.Lista_Img),
            QStringList({QString(), QStringLiteral("DIPLOMAM.TXT"), QStringLiteral("Pagella.rtf")}));
  EXPECT_EQ(f.Est_File, QStringLiteral(".TXT"));
  EXPECT_EQ(f.Editor_Testi, QStringLiteral("editor"));
  // Without the document run the print stays off; the document settings are always at hand.
  EXPECT_FALSE(f.CmdOk.enabled());
  EXPECT_TRUE(f.Altre_Sel4.enabled());
}

TEST_F(CaricamentoAlunni, UnModoVuotoEIlModoDocumenti) {
  // An empty mode is turned into "D", so the models are prepared here as well.
  preparaDocumenti();
  QVALSTAL& f = apri(QString());
  EXPECT_EQ(f.Modo_Esecuzione, QStringLiteral("D"));
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DOCUMENTI SCOLASTICI"));
}

TEST_F(CaricamentoAlunni, SenzaLeParteSuccessiveIPulsantiRestanoSpenti) {
  // With every callback left empty the window must still open without a message, and the buttons
  // that rely on one must stay off rather than do nothing when clicked.
  QVALSTAL& f = apri(QStringLiteral("E"), Estensioni_QVALSTAL{});
  EXPECT_TRUE(host().messages().empty());
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&f.CmdOk, &f.Cmd_Ric, &f.Altri_Dati1, &f.Altri_Dati2,
                                                 &f.Altri_Dati3, &f.Altri_Dati4, &f.Altre_Sel4})
    EXPECT_FALSE(c->enabled()) << c->name().toStdString();
  EXPECT_EQ(f.Stampa_Sel.listCount(), 0);
  // The class entries lack the course name the lookup gives.
  EXPECT_EQ(f.Classe_Sel.list(0), QStringLiteral("1A + MM01 - "));
}

// One saved width string: salvata is written to the ini file under chiave, attesa is what the
// window should hold after loading. area counts from 0, whereas the names Lunghezze_Area_1 to
// Lunghezze_Area_5 count from 1.
struct CasoLunghezze {
  const char* chiave;
  QString salvata;
  int area;
  QString attesa;
};

TEST_F(CaricamentoAlunni, LeLunghezzeSalvateSonoSostituiteSoloQuandoNonBastano) {
  const std::array<QString, 5>& predefinite = prints::students::Lunghezze_Predefinite();
  // Two digits make one width. For "Anagrafico" 58 digits, or 29 widths, fall back to the default
  // while 60 digits are kept; for "Curriculum" 95 fall back and 102 are kept. "Familiari_" and
  // "Varie_____" keep even the short strings given here, and an empty "Iscrizioni" takes the
  // default.
  const CasoLunghezze casi[] = {
      {"Anagrafico", QString(58, '1'), 0, predefinite[0]},
      {"Anagrafico", QString(60, '1'), 0, QString(60, '1')},
      {"Familiari_", QStringLiteral("0102030405"), 1, QStringLiteral("0102030405")},
      {"Curriculum", QString(95, '2'), 2, predefinite[2]},
      {"Curriculum", QString(102, '2'), 2, QString(102, '2')},
      {"Iscrizioni", QString(), 3, predefinite[3]},
      {"Varie_____", QStringLiteral("07"), 4, QStringLiteral("07")},
  };
  for (const CasoLunghezze& c : casi) {
    SCOPED_TRACE(c.chiave);
    // The value is written first because the widths are read only while the window loads.
    platform::ini::writeString(fileIniCondiviso(), Sezione_Lunghezze_Alunni, QString::fromLatin1(c.chiave),
                               c.salvata);
    QVALSTAL& f = apri();
    EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[std::size_t(c.area)], c.attesa);
    // The window is closed so that the next case loads a new one, with its own reading of the ini
    // file.
    host().closeForm(f);
    // Blanking the key brings back its default, so one case cannot affect the next, which loads
    // all the areas again.
    platform::ini::writeString(fileIniCondiviso(), Sezione_Lunghezze_Alunni, QString::fromLatin1(c.chiave),
                               QString());
  }
}

TEST_F(CaricamentoAlunni, UnaStringaDiLarghezzeCortaLasciaZeroICodiciCheNonHa) {
  platform::ini::writeString(fileIniCondiviso(), Sezione_Lunghezze_Alunni, QStringLiteral("Familiari_"),
                             QStringLiteral("0102030405"));
  QVALSTAL& f = apri();
  // Pairs are counted from 0: index 4 is the fifth pair of "0102030405", that is 05. Index 5 lies
  // past the end of the string and reads as 0, not as an error.
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_2[4], 5);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_2[5], 0);
}

TEST_F(CaricamentoAlunni, UnaStringaDiLarghezzeTroppoLungaChiudeIlProgramma) {
  // 82 digits are 41 widths, more than the table of this area can take, which raises error 9 while
  // the window loads.
  platform::ini::writeString(fileIniCondiviso(), Sezione_Lunghezze_Alunni, QStringLiteral("Iscrizioni"),
                             QString(82, '1'));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella lettura del form:"));
  // A failure during loading ends the program by exception after the message. apri returns no
  // window, so only the host's messages can be checked afterwards.
  EXPECT_THROW(apri(), shell::Fine_Programma);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Si è verificato il seguente errore nella lettura del form:\n\r 9-Indice non "
                           "compreso nell'intervallo"));
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(CaricamentoAlunni, UnaScuolaSenzaClassiLoDiceELasciaSoloLaVoceVuota) {
  // The classes go before the window opens, so loading itself finds none and raises the message.
  esegui(QStringLiteral("DELETE FROM tb_alu_classi"));
  host().answerMessage(mb::Ok);
  QVALSTAL& f = apri();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Per l'anno scolastico 2024/2025 non esistono classi associate alla Scuola 0001"));
  EXPECT_EQ(host().messages().front().style, mb::Critical);
  EXPECT_TRUE(host().messages().front().title.isEmpty());
  EXPECT_EQ(voci(f.Classe_Sel), QStringList({QString()}));
  // The blank entry is still chosen, and with no class there is no course to show, so the course
  // list holds only its blank as well.
  EXPECT_EQ(f.Classe_Sel.listIndex(), 0);
  EXPECT_EQ(voci(f.Corso_Sel), QStringList({QString()}));
}

TEST_F(CaricamentoAlunni, UnaScuolaSelezionataChenonEsisteSceglieLaPrima) {
  // Renaming the school to 0009 in both tables leaves the selected code 0001 without a school and
  // without classes. The message still names 0001, the code that was looked for.
  esegui(QStringLiteral("UPDATE tb_alu_classi SET fs_classi_sc_id = '0009'"));
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_id = '0009' WHERE fs_user_id = '0001'"));
  host().answerMessage(mb::Ok, QStringLiteral("non esistono classi associate alla Scuola 0001"));
  QVALSTAL& f = apri();
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 0);
  // 0009 now sorts after 0002, so the first entry is 0002 and the window falls back to it.
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0002")));
}

TEST_F(CaricamentoAlunni, LeFrazioniTemporaliDiUnAnno) {
  QVALSTAL& f = apri();
  // Loading had put two entries in the list. One afterwards shows that the reader replaces the
  // content instead of adding to it.
  f.Leggi_Fraz_Temp(QStringLiteral("2024"), QStringLiteral("0005"));
  EXPECT_EQ(voci(f.Lista_Fraz_Temp), QStringList({QStringLiteral("T - TRIMESTRE")}));
  EXPECT_EQ(f.Lista_Fraz_Temp.listIndex(), 0);
  // A year without time fractions empties the list and is no error: no message is raised.
  f.Leggi_Fraz_Temp(QStringLiteral("2008"), QStringLiteral("0001"));
  EXPECT_EQ(f.Lista_Fraz_Temp.listCount(), 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CaricamentoAlunni, TuttiICorsiConUnCodice) {
  QVALSTAL& f = apri();
  // "-1" asks for all the courses instead of one. After loading, the list held only the course of
  // the chosen class.
  f.Leggi_Corsi_Scuola(QStringLiteral("-1"));
  EXPECT_EQ(voci(f.Corso_Sel),
            QStringList({QStringLiteral("EE01 - PRIMARIA - LICENZA ELEMENTARE"),
                         QStringLiteral("MM01 - SECONDARIA I GRADO - LICENZA MEDIA"), QString()}));
  EXPECT_EQ(f.Corso_Sel.listIndex(), 0);
}

TEST_F(CaricamentoAlunni, IlMoltiplicatoreDelleOreDellaScuola) {
  QVALSTAL& f = apri();
  // The starting 5 differs from the expected 33, so the check cannot pass unless the reader writes
  // to its argument.
  int moltiplicatore = 5;
  f.Leggi_Tb_Alu_Par(moltiplicatore);
  EXPECT_EQ(moltiplicatore, 33);
  // A school without parameters leaves the value as it was.
  f.Scuola_Sel.setListIndex(4);
  // The school comes from the choice in Scuola_Sel, not from an argument. Since the variable may
  // be left untouched, a caller has to give it a sensible value beforehand.
  f.Leggi_Tb_Alu_Par(moltiplicatore);
  EXPECT_EQ(moltiplicatore, 33);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CaricamentoAlunni, UnaTabellaDeiCorsiVuotaEUnErroreDelLettore) {
  esegui(QStringLiteral("DELETE FROM tb_alu_cso"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_corsi_Scuola :"));
  QVALSTAL& f = apri();
  // The error is reported but does not stop the loading: the window opens with just the blank
  // course.
  EXPECT_EQ(voci(f.Corso_Sel), QStringList({QString()}));
}

TEST_F(CaricamentoAlunni, IlMassimoDelleStampeSalvateLoDiceEApplicaLaPrima) {
  // Every slot is filled, from 0 up to the maximum, each with its own index in the name.
  for (int i = 0; i < output::Massimo_Stampe_Salvate; ++i)
    platform::ini::writeString(fileIniCondiviso(), prints::students::Sezione_Selezioni_Alunni,
                               output::Chiave_Selezione(i), QStringLiteral("|Stampa %1|03||||||0|").arg(i));
  host().answerMessage(mb::Ok);
  QVALSTAL& f = apri();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral(
                "E' stato raggiunto il numero massimo di stampe programmabili. Da Start, Esegui,lanciara "
                "BrondalReport.ini ed eliminare nel paragrafo [SELEZIONI SU STAMPE ALUNNI] le stampe "
                "obsolete"));
  // The number shown is the slot plus one, so the last slot, 200, reads "201 - Stampa 200".
  EXPECT_EQ(f.Stampa_Sel.listCount(), 201);
  EXPECT_EQ(f.Stampa_Sel.list(200), QStringLiteral("201 - Stampa 200"));
  // definizioniApplicate records the slots that were applied: only the first, and only once, even
  // though the limit was reached.
  EXPECT_EQ(definizioniApplicate, QList<int>({0}));
}

TEST_F(CaricamentoAlunni, SenzaStampeSalvateNessunaEApplicata) {
  QVALSTAL& f = apri();
  EXPECT_EQ(f.Stampa_Sel.listCount(), 0);
  // With nothing saved there is no first print to apply, so the record of applied slots stays
  // empty.
  EXPECT_TRUE(definizioniApplicate.isEmpty());
}

TEST_F(CaricamentoAlunni, LaChiusuraDaMenuLasciaApertaLaConnessione) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALSTAL")), nullptr);
  // The connection belongs to the environment and other windows may be using it, so closing this
  // one must leave it open.
  EXPECT_TRUE(ambiente().connessione().isOpen());
}

// The window on the demo database as generated: the institute has no classes of its own, its seats
// do.
class DemoAlunni : public ProvaAlunni {
 protected:
  // The flag is set in the constructor, which the test framework runs before SetUp.
  DemoAlunni() { datiPropri = false; }
};

TEST_F(DemoAlunni, LeSediHannoClassiFrazioniEAlunni) {
  // The work area selects a seat with classes in the selected year: the window opens without a word.
  QVALSTAL& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0005 - ")));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_GT(f.Classe_Sel.listCount(), 1);
  ASSERT_TRUE(f.Scuola_Sel.choose(4));
  // Moving the focus off the school box makes the window reread the classes and time fractions of
  // the chosen school.
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0005 - ")));
  // Twelve classes and the closing blank entry make 13.
  EXPECT_EQ(f.Classe_Sel.listCount(), 3 * 4 + 1);
  EXPECT_TRUE(f.Classe_Sel.list(0).startsWith(QLatin1String("1A + MM01 - SECONDARIA DI I GRADO")));
  EXPECT_EQ(f.Lista_Fraz_Temp.text(), QStringLiteral("Q2 - SECONDO QUADRIMESTRE"));
  int moltiplicatore = 0;
  f.Leggi_Tb_Alu_Par(moltiplicatore);
  EXPECT_EQ(moltiplicatore, 16);

  // Every student of the demo reaches the record loop, in surname order.
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  QStringList cognomi;
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni ORDER BY fs_alu_cogn"));
  // Without students the comparison at the end would match two empty lists and prove nothing.
  ASSERT_GT(rs.recordCount(), 0);
  for (; !rs.eof(); rs.moveNext()) cognomi << rs.text(QStringLiteral("fs_alu_cogn"));
  const QStringList righe = stampaVideo(f);
  QStringList stampati;
  // What remains after dropping blank lines, rulers, headings and the closing "FINE" are the
  // student lines. The surname is the first 30 characters, its default width. A new kind of
  // heading in the print would have to be excluded here too.
  for (const QString& r : righe)
    if (!r.isEmpty() && !r.startsWith(QLatin1Char('=')) && !r.startsWith(QLatin1Char('-')) &&
        !r.startsWith(QLatin1String("Anno Scolastico")) && !r.startsWith(QLatin1String("Cognome Alunno")) &&
        r != QLatin1String("FINE"))
      stampati << r.left(30).trimmed();
  // Comparing the lists whole checks the order and any repeated surname, not just that each one is
  // present.
  EXPECT_EQ(stampati, cognomi);
}

class ScuolaPrincipaleAlunni : public ProvaAlunni,
                               public testing::WithParamInterface<prova_scuola::CasoScuolaPrincipale> {};

TEST_P(ScuolaPrincipaleAlunni, LaFinestraNonCambiaITestiDellAvvio) {
  // The return type auto& hands over the window itself; plain auto would try to copy it.
  prova_scuola::Verifica_Scuola_Principale(
      ambiente(), host(), GetParam(), [this]() -> auto& { return apri(); });
}

// The case name becomes part of the test name, so each nome must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casi, ScuolaPrincipaleAlunni, testing::ValuesIn(prova_scuola::kCasiScuolaPrincipale),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace prova_alunni
