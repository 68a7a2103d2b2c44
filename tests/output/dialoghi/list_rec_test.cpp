/*
 * Runs the List_Rec picker as a modal dialog and checks which lines it shows, in what order, and
 * what it leaves behind on closing. One global, Valore_Lista, carries both the key going in and
 * the chosen line coming out, while Modo_Chiamata selects the kind of list. Both must be set
 * before the picker is built; mostra does that, lets a gesture play the user, and copies what was
 * on screen into the fixture's fields for the checks that follow. Kinds 1 to 5 run from a table of
 * cases; employees (8), caller lines (16), ways of closing, registered kinds and a database error
 * have tests of their own.
 */
#include "output/list_rec.h"
#include "output/list_rec_tipi.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "stampa_testo.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using output::List_Rec;

// The fields are filled while the picker is open and outlive it, so a test can check the screen
// after the modal call has returned.
class ListRecTest : public support::TestConAmbiente {
 protected:
  shell::Globali& g() { return shell::globali(ambiente()); }

  // Shows the picker for a kind and a value, plays the person with `gesto` and gives back what
  // the picker left in Valore_Lista; `righe` and `titolo` get what it showed.
  QString mostra(int tipo, const QString& valore, const std::function<void(List_Rec&)>& gesto) {
    // Both globals come before the constructor, because the kind already settles the width and
    // font of the list there, as the last test shows.
    g().Modo_Chiamata = QString::number(tipo);
    g().Valore_Lista = valore;
    List_Rec picker(ambiente());
    // The handler has to be registered before showModal, since it is the handler that closes the
    // picker. What it captures by reference is still alive at that moment.
    host().onModal<List_Rec>(QStringLiteral("List_Rec"), [&](List_Rec& f) {
      // Read before the gesture: the picker empties the global while loading, and after closing
      // this could not be told apart from a cancelled choice.
      valoreAlCaricamento = g().Valore_Lista;
      titolo = f.caption();
      // A test may call mostra twice on one fixture; without this the second list would be
      // appended to the first.
      righe.clear();
      for (int i = 0; i < f.Lista.listCount(); ++i) righe << f.Lista.list(i);
      // Must precede the gesture, which may select a line itself.
      selezioneIniziale = f.Lista.listIndex();
      gesto(f);
    });
    host().showModal(picker);
    return g().Valore_Lista;
  }

  QStringList righe;
  QString titolo;
  QString valoreAlCaricamento;
  // -2 is neither a valid index nor the -1 that means no selection, so a check for -1 cannot pass
  // if the handler never ran.
  int selezioneIniziale = -2;
};

// Builds a key of three fields padded to 10 characters, where an omitted field still takes its
// place as blanks: blocchi("1", "SS") puts "SS" at index 10 and is 30 characters long. A field
// over 10 characters is not cut and would shift the ones after it.
QString blocchi(const QString& a, const QString& b = {}, const QString& c = {}) {
  return a.leftJustified(10) + b.leftJustified(10) + c.leftJustified(10);
}

// For tests that only look at the lines shown and need the picker closed.
void annulla(List_Rec& f) {
  f.CmdAnnulla.click();
}

// A row of the table below. The order of attese matters, because the lists are compared element by
// element. GoogleTest uses nome as the suffix of the test name, so it must be unique and made of
// letters and digits.
struct CasoLista {
  const char* nome;
  int tipo;
  QString valore;
  QStringList attese;
};

// Adds a parameter to the fixture, so each case runs as a separate test with its own fixture
// object and empty fields.
class ListeDemo : public ListRecTest, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListeDemo, MostraLeRigheDelTipo) {
  const CasoLista& caso = GetParam();
  // Cancelling must give an empty value even though a key was passed in; otherwise the caller
  // would take its own key for a choice.
  EXPECT_EQ(mostra(caso.tipo, caso.valore, annulla), QString());
  EXPECT_EQ(righe, caso.attese);
  EXPECT_EQ(titolo, QStringLiteral("Lista Record"));
  // Nothing is selected in advance, which is why OK pressed at once returns nothing in the closing
  // tests.
  EXPECT_EQ(selezioneIniziale, -1);
  EXPECT_EQ(valoreAlCaricamento, QString());
}

// Descriptions are padded to 36 characters, so the 14 characters after them start at the same
// column in every line. The blanks take part in the comparison and must not be collapsed.
const QString M36x6 = QStringLiteral("Servizio 36 h su 6 gg.              001nssssss2160");
const QString M36x5 = QStringLiteral("Servizio 36 h su 5 gg.              001nsssssn2160");
const QString M35x5 = QStringLiteral("Servizio 35 h su 5 gg.              001nsssssn2100");
const QString MFless = QStringLiteral("Orario flessibile 30 h              001nssssss1800");
const QString MTurni = QStringLiteral("Turni alternati                     110nsssssn2850");
const QString MIncompleto = QStringLiteral("Modulo incompleto                   000nsssssn1800");
const QString MNotte = QStringLiteral("Turno notturno                      000snnnnss2150");

// Kinds 1 and 4 show the same records with the first two columns swapped: "STR  | 20" becomes "20
// | STR", and kind 4 drops those whose number is 0. Kind 1 sorts codes as text, so 104 comes
// before 2, while kind 4 sorts by number. A third block narrows kind 1 to one code but has no
// effect on kind 4, and blanks around a block are ignored. For kind 5 the key is the school in 10
// characters, then the year and the month and day. A kind nobody registered gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Tipi, ListeDemo,
    ::testing::Values(
        CasoLista{
            "GiustificativiAta",
            1,
            blocchi("1", "SS"),
            {"1    | 1    | Permesso Personale|P", "104  | 99   | Permesso da tastiera|P",
             "2    | 2    | Serv. Banca-Posta |P", "3    | 3    | Servizi Vari      |P",
             "4    | 4    | Permessi Legge 104|L", "5    | 5    | Assemblea Sindacal|A",
             "6    | 6    | Agg.to in Servizio|P", "7    | 7    | Sciopero Orario   |S",
             "8    | 8    | Pausa Pasto       |P", "ALTR | 0    | Altra attività|X",
             "OSP  | 0    | Ore Straordinario Pagate|P", "PE08 | 0    | Permesso da non recuperare|P",
             "REC  | 0    | Recupero ore|U", "RIPC | 0    | Riposo compensativo|R",
             "SICL | 0    | Saldo Iniziale Crediti di Lavoro|T",
             "SIDL | 0    | Saldo Iniziale Debiti  di Lavoro|P",
             "SOST | 0    | Sostituzione collega assente|Z", "STR  | 20   | Straordinario autorizzato|T"}},
        CasoLista{"GiustificativoSoloIlCodice",
                  1,
                  blocchi(" 1", "SS ", "5"),
                  {"5    | 5    | Assemblea Sindacal|A"}},
        CasoLista{"GiustificativoCodiceAssente", 1, blocchi("1", "SS", "ZZ"), {}},
        CasoLista{"GiustificativiAltraCategoria",
                  1,
                  blocchi("2", "SS"),
                  {"1    | 11   | Permesso Breve Docenti|P", "FORM | 0    | Formazione in servizio|X"}},
        CasoLista{"ModuliIstituto",
                  2,
                  blocchi("0001"),
                  {"1    | " + M36x6, "2    | " + M36x5, "3    | " + M35x5, "4    | " + MFless,
                   "5    | " + MTurni, "6    | " + MIncompleto, "12   | " + MNotte}},
        CasoLista{"ModuliPrimaria", 2, QStringLiteral("0003"), {"1    | " + M36x6, "2    | " + M36x5}},
        CasoLista{"ModuliSedeSenza", 2, blocchi("0002"), {}},
        CasoLista{"Assenze",
                  3,
                  QStringLiteral("qualsiasi"),
                  {"FE         | Ferie", "FS         | Festività soppresse", "MA         | Malattia",
                   "IN         | Infortunio sul lavoro", "MAO        | Astensione obbligatoria per maternità",
                   "CP         | Congedo parentale", "PP         | Permesso retribuito per motivi personali",
                   "PL104      | Permesso Legge 104/92", "PS         | Permesso per diritto allo studio",
                   "RC         | Riposo compensativo", "SC         | Sciopero",
                   "AS         | Aspettativa senza assegni"}},
        CasoLista{"TastieraAta",
                  4,
                  blocchi("1", "SS", "9"),
                  {"1    | 1    | Permesso Personale|P", "2    | 2    | Serv. Banca-Posta |P",
                   "3    | 3    | Servizi Vari      |P", "4    | 4    | Permessi Legge 104|L",
                   "5    | 5    | Assemblea Sindacal|A", "6    | 6    | Agg.to in Servizio|P",
                   "7    | 7    | Sciopero Orario   |S", "8    | 8    | Pausa Pasto       |P",
                   "20   | STR  | Straordinario autorizzato|T", "99   | 104  | Permesso da tastiera|P"}},
        CasoLista{
            "TastieraAltraCategoria", 4, blocchi("2", "SS"), {"11   | 1    | Permesso Breve Docenti|P"}},
        // The budget form hands the school and 31 December of the year before, the year with its
        // sign blank.
        CasoLista{"ProgettiApertiDopo2024",
                  5,
                  QStringLiteral("0001      ") + QStringLiteral(" 2024") + QStringLiteral("1231"),
                  {"A/1 - Funzionamento generale e decoro della Scuola", "A/2 - Funzionamento amministrativo",
                   "A/3 - Didattica", "A/5 - Visite, viaggi e programmi di studio all'estero",
                   "P/2 - Sport di Classe", "P/5 - Educazione alla legalità"}},
        CasoLista{"ProgettiApertiDopo2023",
                  5,
                  QStringLiteral("0001      20231231"),
                  {"A/1 - Funzionamento generale e decoro della Scuola", "A/2 - Funzionamento amministrativo",
                   "A/3 - Didattica", "A/5 - Visite, viaggi e programmi di studio all'estero",
                   "P/1 - Progetto Lettura", "P/2 - Sport di Classe", "P/4 - Piano Nazionale Scuola Digitale",
                   "P/5 - Educazione alla legalità"}},
        // A project that ends on the limit day is closed.
        CasoLista{"ProgettoCheFinisceProprioAlLimite",
                  5,
                  QStringLiteral("0001      20240630"),
                  {"A/1 - Funzionamento generale e decoro della Scuola", "A/2 - Funzionamento amministrativo",
                   "A/3 - Didattica", "A/5 - Visite, viaggi e programmi di studio all'estero",
                   "P/2 - Sport di Classe", "P/4 - Piano Nazionale Scuola Digitale",
                   "P/5 - Educazione alla legalità"}},
        // The seat has an activity and a project of its own, neither with an end.
        CasoLista{"ProgettiAltraScuola",
                  5,
                  QStringLiteral("0005      20231231"),
                  {"A/1 - Funzionamento del plesso", "P/1 - Laboratorio teatrale"}},
        CasoLista{"TipoSconosciuto", 7, QStringLiteral("0001"), {}}),
    [](const ::testing::TestParamInfo<CasoLista>& caso) { return std::string(caso.param.nome); });

// The employee line: id, "|", surname and name in 25 characters, "|", the tax code.
QString rigaDipendente(platform::Ambiente& ambiente, const QString& id) {
  // The expected line is rebuilt from the table, so the tests do not depend on the names in the
  // demo data.
  auto rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id = ?"),
      {id});
  const QString nome =
      rs.text(QStringLiteral("fs_dip_cogn")) + QLatin1Char(' ') + rs.text(QStringLiteral("fs_dip_nome"));
  // The last argument of leftJustified makes it cut as well as pad: a name over 25 characters
  // loses its end instead of moving the tax code, which starts at index 31 after a 4-character id.
  return id + QLatin1Char('|') + nome.leftJustified(25, QLatin1Char(' '), true) + QLatin1Char('|') +
         rs.text(QStringLiteral("fs_dip_cod_fisc"));
}

// The surname is read from the table because in the displayed line it is joined to the name by a
// blank and may be cut.
QString cognomeDi(platform::Ambiente& ambiente, const QString& id) {
  return ambiente.connessione()
      .query(QStringLiteral("SELECT fs_dip_cogn FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id})
      .text(QStringLiteral("fs_dip_cogn"));
}

TEST_F(ListRecTest, DipendentiTuttiPerCognome) {
  // A key of blanks alone counts as no filter and lists all the employees.
  mostra(8, QStringLiteral("   "), annulla);
  ASSERT_EQ(righe.size(), 60);
  QStringList cognomi;
  for (const QString& riga : righe) {
    const QStringList parti = riga.split(QLatin1Char('|'));
    // Stops the test here, since with fewer than three parts the indexes below would run out of
    // range.
    ASSERT_EQ(parti.size(), 3) << riga.toStdString();
    EXPECT_EQ(parti[0].size(), 4);
    EXPECT_EQ(parti[1].size(), 25);
    EXPECT_EQ(parti[2].size(), 16);
    EXPECT_EQ(riga, rigaDipendente(ambiente(), parti[0]));
    cognomi << cognomeDi(ambiente(), parti[0]);
  }
  // Compares each surname with the one before it, starting from 1 so that i - 1 exists. Equal
  // surnames are allowed, and case is ignored.
  for (qsizetype i = 1; i < cognomi.size(); ++i)
    EXPECT_LE(cognomi[i - 1].compare(cognomi[i], Qt::CaseInsensitive), 0) << cognomi[i].toStdString();
}

TEST_F(ListRecTest, DipendentiPerCodiceQuandoLaChiaveEUnNumero) {
  // Trimmed, the key is 001. It ends 0001 and begins 0010 to 0019, so the search matches any part
  // of the id and not just its start.
  mostra(8, QStringLiteral(" 001 "), annulla);
  QStringList codici;
  for (const QString& riga : righe) codici << riga.left(4);
  EXPECT_EQ(codici, (QStringList{"0001", "0010", "0011", "0012", "0013", "0014", "0015", "0016", "0017",
                                 "0018", "0019"}));
  EXPECT_EQ(righe.first(), rigaDipendente(ambiente(), QStringLiteral("0001")));
}

TEST_F(ListRecTest, DipendentiPerParteDelCognome) {
  // Three characters from the second one on, in lower case: ABCDEF would give "bcd". The search
  // must therefore find text inside a surname and ignore case.
  const QString parte = cognomeDi(ambiente(), QStringLiteral("0007")).mid(1, 3).toLower();
  // Other surnames may hold the same fragment, so the expected number is counted in the table.
  const int attese = ambiente()
                         .connessione()
                         .query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_cogn LIKE ?"),
                                {QStringLiteral("%") + parte + QStringLiteral("%")})
                         .recordCount();
  mostra(8, parte, annulla);
  EXPECT_EQ(righe.size(), attese);
  // The count alone could be right with the wrong rows: the employee who supplied the fragment
  // must be there, and each row must contain it.
  EXPECT_TRUE(righe.contains(rigaDipendente(ambiente(), QStringLiteral("0007"))));
  for (const QString& riga : righe)
    EXPECT_TRUE(cognomeDi(ambiente(), riga.left(4)).contains(parte, Qt::CaseInsensitive))
        << riga.toStdString();
}

TEST_F(ListRecTest, DipendenteSceltoTornaNelValore) {
  // Choosing a row returns the whole displayed line, not the id alone, so a caller has to take the
  // id from its first part.
  const QString scelto = mostra(8, QStringLiteral("0007"), [](List_Rec& f) {
    f.Lista.choose(0);
    f.CmdOk.click();
  });
  EXPECT_EQ(scelto, rigaDipendente(ambiente(), QStringLiteral("0007")));
}

// Each of these three lines is exactly 94 characters long, the width the tests put in Par_Dialogo,
// so cutting the joined text at multiples of 94 gives them back. The dots make the padding of the
// heading visible; the other two end in blanks that must survive the cut.
const QString Riga1 =
    QStringLiteral("Prog. Sede Dal        Al         Giorni").leftJustified(94, QLatin1Char('.'));
const QString Riga2 = QStringLiteral("   1  0003 01/10/2024 31/10/2024     31").leftJustified(94);
const QString Riga3 = QStringLiteral("   2  0005 04/11/2024 22/12/2024     49").leftJustified(94);

TEST_F(ListRecTest, RigheDelChiamanteTagliateAllaLarghezza) {
  // The width reaches the picker as text in a global of its own, so it has to be set before
  // mostra.
  g().Par_Dialogo = QStringLiteral("94");
  // The first 30 characters are a heading, trimmed and used in the title. The lines follow,
  // starting at 30, 124 and 218, for 312 characters in all.
  const QString valore = QStringLiteral("  BIANCHI LUCIA").leftJustified(30) + Riga1 + Riga2 + Riga3;
  EXPECT_EQ(mostra(16, valore, annulla), QString());
  EXPECT_EQ(titolo, QStringLiteral("Lista Supplenze di: BIANCHI LUCIA"));
  EXPECT_EQ(righe, (QStringList{Riga1, Riga2, Riga3}));
  EXPECT_EQ(selezioneIniziale, -1);
}

TEST_F(ListRecTest, RigheDelChiamanteConUltimaRigaCorta) {
  g().Par_Dialogo = QStringLiteral("94");
  // After the heading come 94 + 4 characters: the last piece is shorter than the width and is kept
  // as it is, neither dropped nor padded.
  mostra(16, QStringLiteral("VERDI").leftJustified(30) + Riga1 + QStringLiteral("coda"), annulla);
  EXPECT_EQ(righe, (QStringList{Riga1, QStringLiteral("coda")}));
}

TEST_F(ListRecTest, RigheDelChiamanteSenzaLarghezzaInUnaSolaRiga) {
  // With no width there is nothing to cut by, so the 188 characters after the heading stay in one
  // line.
  g().Par_Dialogo = QString();
  mostra(16, QStringLiteral("VERDI").leftJustified(30) + Riga1 + Riga2, annulla);
  EXPECT_EQ(righe, (QStringList{Riga1 + Riga2}));
  // The value is shorter than its 30-character heading, so no text is left for the list, and no
  // blank line may appear in its place.
  g().Par_Dialogo = QStringLiteral("0");
  mostra(16, QStringLiteral("VERDI"), annulla);
  EXPECT_TRUE(righe.isEmpty());
}

TEST_F(ListRecTest, RigaDelChiamanteSceltaConDoppioClic) {
  g().Par_Dialogo = QStringLiteral("94");
  // A double click selects and confirms at once. Indexes start from 0, so 2 is the third line,
  // returned with its trailing blanks.
  const QString scelto = mostra(16, QStringLiteral("BIANCHI").leftJustified(30) + Riga1 + Riga2 + Riga3,
                                [](List_Rec& f) { f.Lista.dblClickItem(2); });
  EXPECT_EQ(scelto, Riga3);
}

// How the person closes the picker, with the second line selected or with none.
struct Chiusura {
  const char* nome;
  // False leaves the list without a selection before the closing action; a double click then makes
  // its own.
  bool seleziona;
  std::function<void(List_Rec&)> chiudi;
  // True when the second line must come back, false when the result must be empty.
  bool restituisceLaRiga;
};

class ChiusureListRec : public ListRecTest, public ::testing::WithParamInterface<Chiusura> {};

TEST_P(ChiusureListRec, ValoreRestituito) {
  const Chiusura& c = GetParam();
  const QString scelto = mostra(1, blocchi("1", "SS"), [&c](List_Rec& f) {
    // The selection must come first, because the closing action unloads the picker.
    if (c.seleziona) f.Lista.choose(1);
    c.chiudi(f);
    // Checked inside the handler, so it is the closing action itself that must have unloaded the
    // picker.
    EXPECT_FALSE(f.isLoaded());
  });
  // Codes sort as text, so 104 directly follows 1 and is the line at index 1.
  EXPECT_EQ(scelto, c.restituisceLaRiga ? QStringLiteral("104  | 99   | Permesso da tastiera|P") : QString());
}

// Cancel, Esc and the close box run with a line selected and still expect nothing: a selection
// counts only once it is confirmed.
INSTANTIATE_TEST_SUITE_P(
    Modi, ChiusureListRec,
    ::testing::Values(Chiusura{"Ok", true, [](List_Rec& f) { f.CmdOk.click(); }, true},
                      Chiusura{"Invio", true, [](List_Rec& f) { f.pressEnter(); }, true},
                      Chiusura{"DoppioClic", false, [](List_Rec& f) { f.Lista.dblClickItem(1); }, true},
                      Chiusura{"OkSenzaSelezione", false, [](List_Rec& f) { f.CmdOk.click(); }, false},
                      Chiusura{"Annulla", true, [](List_Rec& f) { f.CmdAnnulla.click(); }, false},
                      Chiusura{"Esc", true, [](List_Rec& f) { f.pressEscape(); }, false},
                      Chiusura{"ChiusuraFinestra", true, [](List_Rec& f) { f.clickCloseBox(); }, false}),
    [](const ::testing::TestParamInfo<Chiusura>& caso) { return std::string(caso.param.nome); });

TEST_F(ListRecTest, ListaVuotaRestituisceNiente) {
  // With no line to select, OK must return an empty value and not the key 9999 that went in.
  EXPECT_EQ(mostra(2, blocchi("9999"), [](List_Rec& f) { f.CmdOk.click(); }), QString());
  EXPECT_TRUE(righe.isEmpty());
}

TEST_F(ListRecTest, UnTipoRegistratoDaUnaFunzioneSiAffiancaAgliAltri) {
  QString valoreRicevuto;
  // Registration has to come before mostra, which opens the picker for kind 6. The lambda writes
  // to a local by reference, so valoreRicevuto is declared outside and outlives the picker.
  output::lista_record_tipi(ambiente())
      .registra(6, {[&valoreRicevuto](platform::Ambiente&, const QString& valore) {
                  valoreRicevuto = valore;
                  return output::Lista_Record{{QStringLiteral("     1|2024|01|2154/01|Lista gennaio")}, {}};
                }});
  const QString scelto = mostra(6, QStringLiteral("2024012154011001"), [](List_Rec& f) {
    f.Lista.choose(0);
    f.pressEnter();
  });
  EXPECT_EQ(valoreRicevuto, QStringLiteral("2024012154011001"));
  // The chosen line comes back exactly as the function supplied it, leading blanks included.
  EXPECT_EQ(scelto, QStringLiteral("     1|2024|01|2154/01|Lista gennaio"));
  EXPECT_EQ(righe.size(), 1);
}

TEST_F(ListRecTest, ErroreDelDatabaseSegnalatoEListaVuota) {
  // Without its table the query of kind 3 fails. The answer to the error message is prepared
  // first, because the message comes up inside mostra.
  ambiente().connessione().execute(QStringLiteral("DROP TABLE tb_per_assen"));
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub List_Rec"));
  EXPECT_EQ(mostra(3, QString(), [](List_Rec& f) { f.CmdOk.click(); }), QString());
  EXPECT_TRUE(righe.isEmpty());
  // Stops on a wrong count, so that the index 0 below refers to an existing message.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].style, platform::mb::Critical);
}

// Only the caller's own lines (kind 16) get the wide list in a fixed-pitch font, where their
// columns line up; a kind of the library, one a feature registered and one nobody did get the
// narrow list in the ordinary font.
TEST_F(ListRecTest, SoloLeRigheDelChiamanteInUnaListaLargaACaratteriFissi) {
  output::lista_record_tipi(ambiente()).registra(7, {[](platform::Ambiente&, const QString&) {
                                                   return output::Lista_Record{};
                                                 }});
  const struct {
    int tipo;
    int larghezza;
    bool fissi;
  } casi[] = {{16, 100, true}, {1, 64, false}, {7, 64, false}, {99, 64, false}};
  for (const auto& c : casi) {
    g().Modo_Chiamata = QString::number(c.tipo);
    // The picker is built but never shown: width and font are fixed in the constructor, which
    // reads the kind set just above.
    const List_Rec picker(ambiente());
    EXPECT_EQ(picker.Lista.grid().width, c.larghezza) << "tipo " << c.tipo;
    EXPECT_EQ(picker.Lista.fixedPitch(), c.fissi) << "tipo " << c.tipo;
  }
}

}  // namespace
