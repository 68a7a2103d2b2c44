// The checks of a run: the surname range, the output folder, every parameter check with its message,
// icon, title and focus, the producer's fiscal code.

#include "returns/monthly/controlli_esecuzione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "returns/monthly/scelte_elenco.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QStringList>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// An empty optional means the range is accepted. The final surname is passed by reference because
// the check may fill it in.
TEST(ControllaCognomi, Casi) {
  struct Caso {
    const char* da;
    const char* a;
    bool rifiutato;
    const char* finale;
  };
  // An empty final surname takes the initial one, so "ROSSI" and "" become ROSSI to ROSSI. A
  // refused range leaves the final surname as typed: BIANCHI stays. "rossi" is accepted after
  // "ROSSI" and keeps its lower case.
  for (const Caso& c : {Caso{"ROSSI", "", false, "ROSSI"}, Caso{"ROSSI", "BIANCHI", true, "BIANCHI"},
                        Caso{"ROSSI", "ROSSINI", false, "ROSSINI"}, Caso{"", "", false, ""},
                        Caso{"", "VERDI", false, "VERDI"}, Caso{"ROSSI", "rossi", false, "rossi"}}) {
    QString a = QString::fromLatin1(c.a);
    const auto r = Controlla_Cognomi(QString::fromLatin1(c.da), a, QStringLiteral("T"));
    EXPECT_EQ(r.has_value(), c.rifiutato) << c.da << "-" << c.a;
    EXPECT_EQ(a, QString::fromLatin1(c.finale));
    // The message fields exist only on a refusal; reading an empty optional is undefined.
    if (r) {
      EXPECT_EQ(r->testo, QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
      EXPECT_EQ(r->icona, mb::Information);
      EXPECT_EQ(r->focus, QStringLiteral("Cod_In"));
    }
  }
}

TEST(PassateEsecuzione, NomiEPassate) {
  EXPECT_EQ(Nome_File_Elenco(0, true), QStringLiteral("Stampa_DM10_INPS.txt"));
  EXPECT_EQ(Nome_File_Elenco(1, false), QStringLiteral("Stampa_Emens_INPS.txt"));
  EXPECT_EQ(Nome_File_Elenco(2, false), QStringLiteral("Stampa_DMA_INPDAP.txt"));
  EXPECT_EQ(Nome_File_Elenco(3, false), QStringLiteral("Stampa_UniEmensInd_DmaInpdap.txt"));
  EXPECT_EQ(Nome_File_Elenco(4, false), QStringLiteral("Stampa_UniEMens.txt"));
  EXPECT_EQ(Nome_File_Elenco(4, true), QStringLiteral("Stampa_UniEMensInd.txt"));
  // Flattens each pass to type/phase/return, so that one comparison checks the number of passes,
  // their order and their fields.
  const auto testo = [](const QList<Passata>& p) {
    QStringList t;
    for (const Passata& x : p) t << QStringLiteral("%1/%2/%3").arg(x.Tipo_Rilevazione).arg(x.Fase_UniEmens_Dma2).arg(x.Denuncia_In_Corso);
    return t;
  };
  EXPECT_EQ(testo(Passate_Esecuzione(0, true)), QStringList{"0/0/?"});
  EXPECT_EQ(testo(Passate_Esecuzione(2, true)), QStringList{"2/0/?"});
  // Choice 3 is the one that splits here: first type 4 in phase 1, then type 2 in phase 2. With
  // the flag set the first pass drops out and the second keeps its phase number 2.
  EXPECT_EQ(testo(Passate_Esecuzione(3, false)), (QStringList{"4/1/UniemensInd ?", "2/2/DMA ?"}));
  EXPECT_EQ(testo(Passate_Esecuzione(3, true)), QStringList{"2/2/DMA ?"});
  // Index 1 overrides the type passed in, while -1, no choice, keeps it.
  EXPECT_EQ(Tipo_Denuncia_Scelto(1, QStringLiteral("CP")), QStringLiteral("FP"));
  EXPECT_EQ(Tipo_Denuncia_Scelto(-1, QStringLiteral("FC")), QStringLiteral("FC"));
}

// For jobs 1, 3 and 4 the fiscal code may have 11 digits or the 16 characters of a person's code;
// a shorter or empty one is refused. Jobs 0 and 2 let even an empty one through.
TEST(ControllaCfBrondal, Casi) {
  for (int lavoro : {1, 3, 4}) {
    EXPECT_FALSE(Controlla_Cf_Brondal(QStringLiteral("01234567897"), lavoro));
    EXPECT_FALSE(Controlla_Cf_Brondal(QStringLiteral("RSSMRA70A01G478X"), lavoro));
    const auto r = Controlla_Cf_Brondal(QStringLiteral("0123"), lavoro);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->titolo, QStringLiteral("Brondal Report"));
    EXPECT_EQ(r->icona, mb::Critical);
    EXPECT_TRUE(Controlla_Cf_Brondal(QString(), lavoro));
  }
  EXPECT_FALSE(Controlla_Cf_Brondal(QString(), 0));
  EXPECT_FALSE(Controlla_Cf_Brondal(QString(), 2));
}

// The members are public because the case table's lambdas reach them through a ControlliParametri
// reference; from the derived class that TEST_F makes, protected members could not be reached that
// way.
class ControlliParametri : public support::TestConAmbiente {
 public:
  // Sets up a state that passes every check, so that a test can break one thing and know which
  // check answered. It is also called again by hand within a test.
  void SetUp() override {
    esegui("INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_fis, fs_user_cap, fs_user_tel) VALUES "
           "('9901', '94012340549', '06100', '075123456')");
    esegui("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_cod_fisc) VALUES ('990001', 'ROSSI', "
           "'RSSMRA70A01G478X'), ('990002', 'BIANCHI', 'BNCNNA70A41G478Y')");
    esegui("INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('9901', '81245')");
    // The position gives the meaning: 0 the institute, 1 the signer, 2 the INPS withholding, 3 the
    // person who transmits, 4 the output folder. The first, second and fourth must match the ids
    // inserted above.
    v.Codici_Generali = {QStringLiteral("9901"), QStringLiteral("990001"), QStringLiteral("0002"),
                         QStringLiteral("990002"), QStringLiteral("C:\\EXPORT\\")};
    // In the first position, column 0 is the INPS registration number and column 1 the code of the
    // competent office.
    v.Posizioni_Inps[0][0] = QStringLiteral("1234567890");
    v.Posizioni_Inps[0][1] = QStringLiteral("5501");
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  // Reads v and ateco as they stand at the call, so a test changes them first and then calls this.
  std::optional<Rifiuto_Esecuzione> controlla(int lavoro = 0) {
    return Controlla_Parametri(ambiente(), v, ateco, lavoro, QStringLiteral("TITOLO"));
  }
  Variabili_Anno v;
  // Set here and not in SetUp, so a test that calls SetUp again must restore it itself.
  QString ateco = QStringLiteral("852000");
};

TEST_F(ControlliParametri, TuttoInOrdine) {
  for (int lavoro = 0; lavoro <= 4; ++lavoro) EXPECT_FALSE(controlla(lavoro)) << lavoro;
  EXPECT_FALSE(Controlla_Cartella_Uscita(v, QStringLiteral("TITOLO")));
}

// Each case spoils a single parameter of the sound state and names the job, the start of the
// message and the control that takes the focus.
TEST_F(ControlliParametri, OgniControlloConIlSuoMessaggio) {
  struct Caso {
    const char* nome;
    std::function<void(ControlliParametri&)> guasta;
    const char* inizio;
    const char* focus;
    int lavoro;
  };
  // Two cases use a well-formed code of the wrong kind: b16 gives the institute a person's 16
  // characters, g11 gives the signer an 11-digit code. Both get the same message as a missing
  // code. The INPDAP check treats a missing row (kNessuno) and a blank value (k0) alike.
  const std::vector<Caso> casi{
      {"a", [](auto& t) { t.v.Codici_Generali[0] = QString(); }, "Attenzione, non esiste il codice dell'ambiente",
       "Altre_Sel4", 0},
      {"b16", [](auto& t) { t.esegui("UPDATE tb_usr_user SET fs_user_cod_fis = 'RSSMRA70A01G478X' WHERE fs_user_id = '9901'"); },
       "Attenzione, non esiste il codice fiscale sull'ambiente di Lavoro <9901>", "Altre_Sel4", 0},
      {"c", [](auto& t) { t.esegui("UPDATE tb_usr_user SET fs_user_cap = '  ' WHERE fs_user_id = '9901'"); },
       "Attenzione, non esiste il C.A.P. del Comune sull'ambiente di Lavoro <9901>", "Altre_Sel4", 0},
      {"d", [](auto& t) { t.esegui("UPDATE tb_usr_user SET fs_user_tel = NULL WHERE fs_user_id = '9901'"); },
       "Attenzione, non esiste il Telefono", "Altre_Sel4", 0},
      {"e", [](auto& t) { t.ateco = QStringLiteral("000"); }, "Attenzione, non esiste il codice Ateco", "Altre_Sel4", 0},
      {"f", [](auto& t) { t.v.Codici_Generali[1] = QStringLiteral("abc"); }, "Attenzione, non esiste il codice del Capo",
       "Altre_Sel4", 0},
      {"g11", [](auto& t) { t.esegui("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = '01234567897' WHERE fs_dip_id = '990001'"); },
       "Attenzione, non esiste il codice fiscale del Rappresentante Firmatario che sottoscrive le Denunce <990001>",
       "Altre_Sel4", 0},
      {"h", [](auto& t) { t.v.Codici_Generali[3] = QString(); }, "Attenzione, non esiste il codice del del Soggetto",
       "Altre_Sel4", 0},
      {"i", [](auto& t) { t.esegui("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = '' WHERE fs_dip_id = '990002'"); },
       "Attenzione, non esiste il codice fiscale del Soggetto Abilitato alla trasmissione è errato <990002>",
       "Altre_Sel4", 0},
      {"j", [](auto& t) { t.v.Codici_Generali[2] = QStringLiteral("0000"); }, "Attenzione, non esiste il codice della ritenuta INPS",
       "Altre_Sel4", 0},
      {"kNessuno", [](auto& t) { t.esegui("DELETE FROM tb_sti_par_ist"); },
       "Attenzione, il codice Inpdap non esiste o è errato.", "CmdExit", 0},
      {"k0", [](auto& t) { t.esegui("UPDATE tb_sti_par_ist SET fs_pist_inpdap = '  '"); },
       "Attenzione, il codice Inpdap non esiste o è errato.", "CmdExit", 2},
      {"matricola", [](auto& t) { t.v.Posizioni_Inps[0][0] = QStringLiteral("          "); },
       "La matricola Inps è mancante o è errata. Impossibile proseguire", "Tp_st(1)", 4},
      {"sede", [](auto& t) { t.v.Posizioni_Inps[0][1] = QStringLiteral("0000"); },
       "Il codice della sede competente Inps è mancante o è errato. Impossibile proseguire", "Altre_Sel4", 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A sound state for each case.
    esegui("DELETE FROM tb_usr_user WHERE fs_user_id = '9901'");
    // SetUp has already run once for this test, so its rows must go before it inserts them again.
    // This also undoes what the previous case updated or deleted.
    esegui("DELETE FROM tb_cnl_dip WHERE fs_dip_id IN ('990001', '990002')");
    esegui("DELETE FROM tb_sti_par_ist WHERE fs_pist_user_id = '9901'");
    ateco = QStringLiteral("852000");
    // Puts the rows back and resets the codes and the INPS position in v; k0, for example, needs
    // the row that kNessuno deleted.
    SetUp();
    c.guasta(*this);
    const auto r = controlla(c.lavoro);
    // Ends the whole test, not just this case, because the lines below dereference r.
    ASSERT_TRUE(r);
    // Only the start is compared, as the table holds just that. The text needs fromUtf8 for its
    // accented letters; the focus names are plain ASCII.
    EXPECT_TRUE(r->testo.startsWith(QString::fromUtf8(c.inizio))) << r->testo.toStdString();
    EXPECT_EQ(r->focus, QString::fromLatin1(c.focus));
    // The two INPS position checks answer with the information icon and the caller's title, the
    // others with the critical icon and a fixed title. QByteArray compares the characters, where
    // == on two char pointers would compare addresses.
    const bool posizione = QByteArray(c.nome) == "matricola" || QByteArray(c.nome) == "sede";
    EXPECT_EQ(r->icona, posizione ? mb::Information : mb::Critical);
    EXPECT_EQ(r->titolo, posizione ? QStringLiteral("TITOLO") : QStringLiteral("Brondal Report"));
  }
}

// The same empty registration number is ignored for the DMA job and refused for the DM10 one.
TEST_F(ControlliParametri, IlDmaNonGuardaLaPosizioneInps) {
  v.Posizioni_Inps[0][0] = QString();
  EXPECT_FALSE(controlla(returns::Rilevazione_Dma1));
  EXPECT_TRUE(controlla(returns::Rilevazione_DM10));
}

TEST_F(ControlliParametri, UnaCartellaDiUscitaVuotaERifiutata) {
  // Blanks alone count as no path.
  v.Codici_Generali[4] = QStringLiteral("  ");
  const auto r = Controlla_Cartella_Uscita(v, QStringLiteral("TITOLO"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->testo, QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non "
                                     "esiste. Impossibile continuare."));
  EXPECT_EQ(r->icona, mb::Information);
  EXPECT_EQ(r->focus, QStringLiteral("Altre_Sel4"));
}

TEST_F(ControlliParametri, LaCartellaDiUscita) {
  const QString buona = prova.cartella() + QStringLiteral("/export/nuova/");
  int resto = 0;
  // Stands in for the further step of the run: it counts its calls and returns 0 for success.
  const auto dma = [&resto] {
    ++resto;
    return 0;
  };
  // For DM10 the folder is made, both levels of it, and the callback is not called.
  EXPECT_EQ(Verifica_Esistenza_Path_Archivi(ambiente(), buona, returns::Rilevazione_DM10, QStringLiteral("T"), dma), 0);
  EXPECT_TRUE(QDir(buona).exists());
  EXPECT_EQ(resto, 0);
  // The folder now exists, which is accepted too, and this job does call the callback, once.
  EXPECT_EQ(Verifica_Esistenza_Path_Archivi(ambiente(), buona, returns::Rilevazione_UniEmens_Dma2, QStringLiteral("T"), dma), 0);
  EXPECT_EQ(resto, 1);
  // Under a file: it cannot be made.
  QFile file(prova.cartella() + QStringLiteral("/unfile"));
  // An ordinary file takes the place of the parent folder, so creating "sotto" below it must fail.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The answer is prepared before the call that shows the message.
  host().answerMessage(mb::Ok, QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto"));
  EXPECT_EQ(Verifica_Esistenza_Path_Archivi(ambiente(), prova.cartella() + QStringLiteral("/unfile/sotto/"),
                                            returns::Rilevazione_Dma1, QStringLiteral("T"), dma),
            1);
  // Still 1 from the earlier call: the failed run did not reach the callback.
  EXPECT_EQ(resto, 1);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("T"));
}

}  // namespace
