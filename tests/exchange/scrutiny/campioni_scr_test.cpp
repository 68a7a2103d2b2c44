// The offline-scrutiny files of tests/data/scr: the class export against its golden files, the
// returned file that the fill script makes from one of them, and the hand-edited copies of it that
// the import refuses or takes in part. The files' layout is checked by a reader of their own
// (python's configparser), not by the program's.

#include "prova_finestra_scrutini.h"
#include "shell/parametri.h"
#include "support/oro_prova.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace prova_scrutini;

const QString kCartellaScr = QStringLiteral(BRONDAL_TEST_DATA "/scr");
const QString kCampione1 = QStringLiteral("Scuola_0005_Classe_3Z_FT_Q2_1.scr");
const QString kCampione2 = QStringLiteral("Scuola_0005_Classe_3Z_FT_Q2_2.scr");

QByteArray campioneDaFile(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// python3 with `argomenti`; nothing when there is no python3 to run.
std::optional<std::pair<int, QByteArray>> pythonScr(const QStringList& argomenti) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("python3"), argomenti);
  if (!p.waitForStarted()) return std::nullopt;
  p.waitForFinished(60000);
  return std::pair{p.exitCode(), p.readAll()};
}

// The layout of an offline-scrutiny file as a reader of its own sees it: configparser (no
// interpolation, keys as written, Windows-1252); the class value of 40 characters and 12 per
// student; every student's value of 30 characters and 21 per subject of his plan; every student
// listed in the class; every vote code one the files carry.
const char* const kVerificaScr = R"PY(
import configparser, sys
codici = {"00", "10", "BU", "DI", "IN", "ML", "MT", "OT", "SC", "SU", "NC", "NA"}
codici |= {"0%d" % n for n in range(1, 10)} | {"%d*" % n for n in range(1, 7)}
for nome in sys.argv[1:]:
    p = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=(), strict=True)
    p.optionxform = str
    with open(nome, encoding="cp1252", newline="") as f:
        testo = f.read()
    assert "\n" not in testo.replace("\r\n", ""), nome + ": a line not ended by CR LF"
    p.read_string(testo.replace("\r\n", "\n"), source=nome)
    c = p["CLASSI E PIANI STUDIO"]
    classe = c["Classe"]
    assert (len(classe) - 40) % 12 == 0, nome + ": Classe " + str(len(classe))
    voci = [classe[i:i + 12] for i in range(40, len(classe), 12)]
    materie = {}
    for chiave, valore in p["STUDENTI"].items():
        codice = chiave[4:]
        voce = [v for v in voci if v[4:] == codice]
        assert chiave.startswith("Stu_") and len(voce) == 1, nome + ": " + chiave + " not in Classe"
        assert (len(valore) - 30) % 21 == 0, nome + ": " + chiave + " " + str(len(valore))
        ids = []
        for k in range(30, len(valore), 21):
            e = valore[k:k + 21]
            ids.append(e[:10])
            for s in range(4):
                assert e[10 + 2 * s:12 + 2 * s] in codici, nome + ": " + chiave + " code " + e[10 + 2 * s:12 + 2 * s]
            assert e[18:].isdigit(), nome + ": " + chiave + " hours " + e[18:]
        piano = voce[0][:4].strip()
        assert materie.setdefault(piano, ids) == ids, nome + ": " + chiave + " subjects of plan " + piano
    # The subjects of each plan: an entry is the subject (10), its flags (0 to 4), the description
    # (30), the kind and the average flag (0 to 2 together).
    for piano, ids in materie.items():
        valore = c["Materie_" + piano]
        inizio = 0
        for k, materia in enumerate(ids):
            assert valore[inizio:inizio + 10] == materia, nome + ": Materie_" + piano + " " + materia
            if k + 1 < len(ids):
                prossimo = [q for q in range(inizio + 40, inizio + 47) if valore[q:q + 10] == ids[k + 1]]
                assert prossimo, nome + ": Materie_" + piano + " after " + materia
                inizio = prossimo[0]
        assert not ids or 40 <= len(valore) - inizio <= 46, nome + ": Materie_" + piano + " tail"
print("ok", len(sys.argv) - 1)
)PY";

class CampioniScr : public ProvaFinestra {
 protected:
  // A judgement vote of VERDI on the conduct subject, beside ROSSI's stored 7 and 6*.
  void SetUp() override {
    ProvaFinestra::SetUp();
    shell::Imposta_Versione(ambiente());
    esegui(QStringLiteral(
        "INSERT INTO tb_sce_vad (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
        "fs_vad_vt_1_id, fi_vad_ass_h) VALUES ('0005', '2024', '00009003', 'Q2', 'ZCOM', 'BUON', 4)"));
  }
  void importa(const QString& nome, const QStringList& messaggi) {
    QVALIEVO& f = apri(QStringLiteral("I"));
    prepara(f);
    scegli(f.Classe_Sel, nome);
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    for (const QString& t : messaggi) host().answerMessage(mb::Ok, t);
    f.CmdOk.click();
    host().closeForm(f);
  }
  QStringList stato() {
    return valutazioni(QStringLiteral("tb_sce_vad")) + valutazioni(QStringLiteral("tb_alu_vad")) +
           righe(QStringLiteral("SELECT fs_vam_alu_id, fs_vam_stato, fs_vam_vt_idon FROM tb_alu_vam WHERE "
                                "fs_vam_alu_id LIKE '000090%' ORDER BY 1"));
  }
};

TEST_F(CampioniScr, TheClassExportIsItsGoldenFileByteForByte) {
  struct Caso {
    const char* cartella;
    bool unPiano;
    QStringList file;
  };
  const Caso casi[] = {
      {"due_piani", false, {kCampione1, kCampione2}},
      {"un_piano", true, {kCampione1}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cartella);
    if (c.unPiano) esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_pstd_id = 'ZP1'"));
    for (const QString& nome : {kCampione1, kCampione2}) QFile::remove(nelloScambio(nome));
    esporta();
    for (const QString& nome : c.file)
      support::confrontaOroRighe(kCartellaScr + QStringLiteral("/oro/") + QString::fromLatin1(c.cartella),
                                 nome, leggi(nome));
    EXPECT_EQ(QFileInfo::exists(nelloScambio(kCampione2)), c.file.size() == 2);
  }
}

TEST_F(CampioniScr, EveryFileHasTheLayoutItsOwnReaderExpects) {
  const QStringList file = {kCartellaScr + QStringLiteral("/oro/un_piano/") + kCampione1,
                            kCartellaScr + QStringLiteral("/oro/due_piani/") + kCampione1,
                            kCartellaScr + QStringLiteral("/oro/due_piani/") + kCampione2,
                            kCartellaScr + QStringLiteral("/resi/reso.scr")};
  const auto esito = pythonScr(QStringList{QStringLiteral("-c"), QString::fromLatin1(kVerificaScr)} + file);
  if (!esito) GTEST_SKIP() << "python3 non disponibile";
  EXPECT_EQ(esito->first, 0) << esito->second.constData();
  EXPECT_EQ(esito->second.trimmed().toStdString(), "ok 4");
  // The copy with a 30-character student part and the one with an unlisted code are not.
  for (const char* rotto : {"trenta.scr", "codice.scr"}) {
    const auto r = pythonScr({QStringLiteral("-c"), QString::fromLatin1(kVerificaScr),
                              kCartellaScr + QStringLiteral("/resi/") + QString::fromLatin1(rotto)});
    ASSERT_TRUE(r.has_value());
    EXPECT_NE(r->first, 0) << rotto;
  }
}

TEST_F(CampioniScr, TheFillScriptMakesTheCommittedReturnedFile) {
  QTemporaryDir dir;
  const QString reso = dir.filePath(QStringLiteral("reso.scr"));
  const auto esito = pythonScr({kCartellaScr + QStringLiteral("/riempi_scr.py"),
                                kCartellaScr + QStringLiteral("/oro/due_piani/") + kCampione2, reso});
  if (!esito) GTEST_SKIP() << "python3 non disponibile";
  ASSERT_EQ(esito->first, 0) << esito->second.constData();
  EXPECT_EQ(campioneDaFile(reso), campioneDaFile(kCartellaScr + QStringLiteral("/resi/reso.scr")));
}

TEST_F(CampioniScr, TheReturnedFileGoesInOnceAndTwiceAddsNothing) {
  scrivi(QStringLiteral("reso.scr"), campioneDaFile(kCartellaScr + QStringLiteral("/resi/reso.scr")));
  importa(QStringLiteral("reso.scr"), {QStringLiteral("Sono stati importati i voti di n.  2 Studenti.")});
  const QString giudizio = QStringLiteral("CORRETTO E RISPETTOSO\r\nPARTECIPA CON INTERESSE");
  // The codes and the hours of the file (ROSSI's starred third slot came out with the export); the
  // judgement on the conduct subject, in the table that keeps texts.
  const QStringList sce = {
      QStringLiteral("00009001|ZCOM|6|~|~|~|2|3|~"),  QStringLiteral("00009001|ZITA|7|~|6*|~|0|1|~"),
      QStringLiteral("00009001|ZMAT|10|~|~|~|1|2|~"), QStringLiteral("00009003|ZCOM|SUFF|~|~|~|5|3|~"),
      QStringLiteral("00009003|ZITA|6*|~|~|~|3|1|~"), QStringLiteral("00009003|ZMAT|BUON|~|~|~|4|2|~"),
  };
  EXPECT_EQ(valutazioni(QStringLiteral("tb_sce_vad")).join(QLatin1Char('\n')).toStdString(),
            sce.join(QLatin1Char('\n')).toStdString());
  QStringList vad = sce;
  vad[0].chop(1);
  vad[0] += giudizio;
  vad[3].chop(1);
  vad[3] += giudizio;
  EXPECT_EQ(valutazioni(QStringLiteral("tb_alu_vad")).join(QLatin1Char('\n')).toStdString(),
            vad.join(QLatin1Char('\n')).toStdString());
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_vam_alu_id, fs_vam_stato FROM tb_alu_vam WHERE fs_vam_alu_id LIKE "
                           "'000090%' ORDER BY 1")),
      (QStringList{QStringLiteral("00009001|C"), QStringLiteral("00009003|C")}));
  const QStringList primo = stato();
  importa(QStringLiteral("reso.scr"), {QStringLiteral("Sono stati importati i voti di n.  2 Studenti.")});
  EXPECT_EQ(stato(), primo);
}

TEST_F(CampioniScr, TheHandEditedCopies) {
  // PALMIERI GIUSEPPINA is a student of the demo's seat in another class.
  const QString rifiuto = QStringLiteral(".Impossibile proseguire");
  const QString importati = QStringLiteral("Sono stati importati i voti di n.  2 Studenti.");
  struct Caso {
    const char* file;
    QStringList messaggi;   // in their order, the end message last when the import goes on
    const char* controllo;  // a query on what the import left, and its rows
    QStringList attese;
  };
  const char* const righeRossi =
      "SELECT fs_vad_mat_id, fs_vad_vt_1_id FROM tb_sce_vad WHERE fs_vad_alu_id = '00009001' ORDER BY 1";
  // Each refusal of a header value names the file as this machine writes it.
  const QString file =
      QStringLiteral("Il file <") + nelloScambio(QStringLiteral("reso.scr")) + QStringLiteral("> ");
  const Caso casi[] = {
      {"anno.scr",
       {file + QStringLiteral("si riferisce ad un anno Scolastico diverso da quello selezionato") + rifiuto}},
      {"scuola.scr",
       {file + QStringLiteral("si riferisce ad una Scuola diverso da quella selezionata") + rifiuto}},
      {"ordine.scr",
       {file + QStringLiteral("si riferisce ad una Ordine Scuola diverso da quello selezionato") + rifiuto}},
      {"frazione.scr",
       {file + QStringLiteral("si riferisce ad una Frazione Temporale diversa da quello selezionato") +
        rifiuto}},
      {"classe.scr",
       {QStringLiteral("La classe <SCR9Z> sul file <") + nelloScambio(QStringLiteral("reso.scr")) +
        QStringLiteral("> non è presente su Voved. Impossibile proseguire")}},
      {"studente.scr",
       {QStringLiteral("Lo Studente con codice <00009099> sul file non è presente su Voved. Verrà Scartato"),
        importati},
       "SELECT COUNT(*) FROM tb_sce_vad WHERE fs_vad_alu_id = '00009003'",
       {QStringLiteral("3")}},
      {"altra_classe.scr",
       {QStringLiteral(
            "Lo Studente con codice <10000005> sul file non risulta nella classe <SCR3A> per l'a.s. 2024. "
            "Verrà Scartato"),
        importati},
       "SELECT COUNT(*) FROM tb_sce_vad WHERE fs_vad_alu_id = '00009003'",
       {QStringLiteral("3")}},
      // Both warnings, and the stored vote stays.
      {"codice.scr",
       {QStringLiteral("Attenzione!! il  voto <XX> indicata su file non esiste su Voved.Controllare."),
        QStringLiteral(
            "Attenzione!! il voto <XX> sullo studente <00009001> non esiste su Voved. Controllare"),
        importati},
       righeRossi,
       {QStringLiteral("ZCOM|6"), QStringLiteral("ZITA|7"), QStringLiteral("ZMAT|10")}},
      // A student part without subjects: nothing of his subjects, his state still written.
      {"trenta.scr",
       {importati},
       "SELECT v.fs_vad_mat_id, v.fs_vad_vt_1_id, m.fs_vam_stato FROM tb_sce_vad v JOIN tb_alu_vam m ON "
       "m.fs_vam_alu_id = v.fs_vad_alu_id WHERE v.fs_vad_alu_id = '00009001'",
       {QStringLiteral("ZITA|7|C")}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // The rows of the fixture, and nothing else of its students.
    for (const char* tabella : {"tb_sce_vad", "tb_alu_vad", "tb_alu_vam"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella) +
             (QString::fromLatin1(tabella) == QLatin1String("tb_alu_vam")
                  ? QStringLiteral(" WHERE fs_vam_alu_id")
                  : QStringLiteral(" WHERE fs_vad_alu_id")) +
             QStringLiteral(" LIKE '000090%'"));
    esegui(QStringLiteral(
        "INSERT INTO tb_sce_vad (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
        "fs_vad_vt_1_id, fs_vad_vt_3_id, fi_vad_ass_h) VALUES ('0005', '2024', '00009001', 'Q2', "
        "'ZITA', '7', '6*', 12), ('0005', '2024', '00009003', 'Q2', 'ZCOM', 'BUON', NULL, 4)"));
    const QStringList prima = stato();
    const QByteArray dati =
        campioneDaFile(kCartellaScr + QStringLiteral("/resi/") + QString::fromLatin1(c.file));
    ASSERT_NE(dati, QByteArray("<manca>"));
    scrivi(QStringLiteral("reso.scr"), dati);
    importa(QStringLiteral("reso.scr"), c.messaggi);
    if (c.controllo == nullptr)
      EXPECT_EQ(stato(), prima);
    else
      EXPECT_EQ(righe(QString::fromLatin1(c.controllo)), c.attese);
    // Nothing of a student the file must not reach.
    EXPECT_TRUE(
        righe(QStringLiteral("SELECT * FROM tb_sce_vad WHERE fs_vad_alu_id IN ('00009099', '10000005') AND "
                             "fs_vad_mat_id LIKE 'Z%'"))
            .isEmpty());
  }
}

}  // namespace
