// The way between two schools: the students of a school exported from the demo database and
// imported into an empty one hold the same data there, apart from their ids; exported again, they
// give the same four files once the ids are mapped.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "platform/text/codec.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;

QByteArray fileAndataRitorno(const QString& cartella, int indice) {
  QFile f(QDir(cartella).filePath(Nome_File_Scambio(indice)));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Esito_Export esportaAndataRitorno(platform::Ambiente& ambiente, const QString& cartella) {
  Selezione_Export s;
  s.cartella = cartella;
  s.cartellaTesto = cartella;
  s.idScuola = QStringLiteral("0003");
  s.voceScuola = QStringLiteral("0003 - SCUOLA PRIMARIA - PROVA");
  s.anno = QStringLiteral("2024");
  s.titolo = QStringLiteral("T");
  return Esporta_Studenti(ambiente, s);
}

// The columns of `tabella` that a layout carries.
QStringList colonneDelTracciato(const Tracciato& t, const char* tabella) {
  QStringList colonne;
  for (const Campo_Tracciato& c : t.posizioni)
    if (QByteArray(c.tabella) == tabella && *c.colonna && !colonne.contains(QString::fromLatin1(c.colonna)))
      colonne << QString::fromLatin1(c.colonna);
  return colonne;
}

// Every row of a query as one text per key (the first column), the other columns joined; a Null
// reads as the empty text (a value "read only when present" stays Null where the other side held "");
// the blanks around a value stay, as the export writes them and the import stores them.
QHash<QString, QString> righePerChiave(platform::db::Connessione& db, const QString& sql) {
  QHash<QString, QString> righe;
  platform::db::Recordset rs = db.query(sql);
  for (; !rs.eof(); rs.moveNext()) {
    QStringList valori;
    for (int i = 1; i < rs.fieldCount(); ++i) valori << platform::text::valueToText(rs.value(i));
    righe.insert(platform::text::valueToText(rs.value(0)), valori.join(QLatin1Char('|')));
  }
  return righe;
}

// A second installation of the same demo takes the export back: every student is asked for and
// overwritten, and the run finds nothing else to say (no place, code or class it had to make up).
TEST(AndataRitorno, DallaDemoAUnAltraDemoSenzaSegnalazioni) {
  support::AmbienteProva origine;
  support::AmbienteProva destinazione;
  QTemporaryDir dir;
  const QString cartella = dir.filePath(QStringLiteral("set"));
  const Esito_Export esportati = esportaAndataRitorno(origine.ambiente(), cartella);
  ASSERT_TRUE(esportati.completo);
  ASSERT_GT(esportati.studenti, 0);
  EXPECT_TRUE(origine.host().messages().empty()) << origine.host().messageTexts().join('\n').toStdString();

  int domande = 0;
  destinazione.host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    const bool sovrascrivi = m.text.contains(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?"));
    EXPECT_TRUE(sovrascrivi) << m.text.toStdString();
    domande += sovrascrivi ? 1 : 0;
    return sovrascrivi ? platform::mb::Yes : platform::mb::Ok;
  });
  Scelte_Import scelte;
  scelte.cartella = cartella;
  scelte.idScuola = QStringLiteral("0003");
  scelte.anno = QStringLiteral("2024");
  scelte.titolo = QStringLiteral("T");
  exchange::Registro_Segnalazioni registro;
  exchange::Mappa_Luoghi comuni, frazioni;
  const Esito_Import e = Importa_Files(destinazione.ambiente(), scelte, registro, comuni, frazioni);
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(e.nuovi, 0);
  EXPECT_EQ(domande, esportati.studenti);
  EXPECT_TRUE(comuni.isEmpty() && frazioni.isEmpty());
  for (const QString& riga : registro.righe())
    EXPECT_TRUE(riga.contains(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?"))) << riga.toStdString();
  EXPECT_EQ(registro.okErrori(), esportati.studenti);
}

TEST(AndataRitorno, DallaDemoAUnaBaseVuotaEIndietro) {
  support::AmbienteProva origine;
  voved::OpzioniDemo vuota;
  vuota.vuota = true;
  support::AmbienteProva destinazione(vuota);
  platform::db::Connessione& a = origine.ambiente().connessione();
  platform::db::Connessione& b = destinazione.ambiente().connessione();
  ASSERT_EQ(platform::text::valueToText(b.query(QStringLiteral("SELECT count(*) FROM tb_alu_alunni")).value(0)),
            QStringLiteral("0"));

  // Values that end or begin with a blank travel as they are.
  a.execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_annot = 'A '"));
  a.execute(
      QStringLiteral("UPDATE tb_alu_tut SET fs_tut_indi = ' ' || fs_tut_indi WHERE fs_tut_indi IS NOT NULL"));
  a.execute(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_note = 'N  '"));

  QTemporaryDir dir;
  const QString andata = dir.filePath(QStringLiteral("andata"));
  const Esito_Export primo = esportaAndataRitorno(origine.ambiente(), andata);
  ASSERT_TRUE(primo.completo);
  ASSERT_GT(primo.studenti, 0);

  Scelte_Import scelte;
  scelte.cartella = andata;
  scelte.idScuola = QStringLiteral("0003");
  scelte.anno = QStringLiteral("2024");
  scelte.silente = true;
  scelte.titolo = QStringLiteral("T");
  exchange::Registro_Segnalazioni registro;
  exchange::Mappa_Luoghi comuni, frazioni;
  const Esito_Import e = Importa_Files(destinazione.ambiente(), scelte, registro, comuni, frazioni);
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita) << destinazione.host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(e.nuovi, primo.studenti);
  EXPECT_TRUE(destinazione.host().messages().empty());
  EXPECT_TRUE(comuni.isEmpty() && frazioni.isEmpty()) << "the places are the same in both databases";

  // Row by row through the fiscal codes.
  const auto confronta = [&](const QString& sqlA, const QString& sqlB, const char* cosa) {
    const QHash<QString, QString> ra = righePerChiave(a, sqlA);
    const QHash<QString, QString> rb = righePerChiave(b, sqlB);
    ASSERT_FALSE(rb.isEmpty()) << cosa;
    for (auto it = rb.cbegin(); it != rb.cend(); ++it) {
      ASSERT_TRUE(ra.contains(it.key())) << cosa << " " << it.key().toStdString();
      EXPECT_EQ(ra.value(it.key()).toStdString(), it.value().toStdString()) << cosa << " " << it.key().toStdString();
    }
  };
  // A Null civil state travels as "0".
  const QString alunni = colonneDelTracciato(Tracciato_Alunni(), "tb_alu_alunni")
                             .join(QStringLiteral(", "))
                             .replace(QStringLiteral("fs_alu_st_civ"), QStringLiteral("coalesce(fs_alu_st_civ, '0')"));
  confronta(QStringLiteral("SELECT fs_alu_cf, %1 FROM tb_alu_alunni").arg(alunni),
            QStringLiteral("SELECT fs_alu_cf, %1 FROM tb_alu_alunni").arg(alunni), "tb_alu_alunni");
  EXPECT_EQ(platform::text::valueToText(b.query(QStringLiteral("SELECT count(*) FROM tb_alu_alunni")).value(0)).toInt(),
            primo.studenti);
  const QString tutori = colonneDelTracciato(Tracciato_Tutori(), "tb_alu_tut").join(QStringLiteral(", "));
  confronta(QStringLiteral("SELECT fs_tut_cf, %1 FROM tb_alu_tut").arg(tutori),
            QStringLiteral("SELECT fs_tut_cf, %1 FROM tb_alu_tut").arg(tutori), "tb_alu_tut");
  // A link's Null flags travel as "0", a Null kinship as 9.
  const QString legami = QStringLiteral(
      "SELECT al.fs_alu_cf || '/' || t.fs_tut_cf, coalesce(f.fi_fam_gr_par, 9), coalesce(f.fs_fam_flg_pp, '0'), "
      "coalesce(f.fs_fam_flg_dom, '0'), coalesce(f.fs_fam_com, '0') FROM tb_alu_fam f JOIN tb_alu_alunni al ON "
      "al.fs_alu_id = f.fs_fam_alu_id JOIN tb_alu_tut t ON t.fs_tut_cod_id = f.fs_fam_tut_id");
  confronta(legami, legami, "tb_alu_fam");
  QStringList curricolo = colonneDelTracciato(Tracciato_Curricoli(), "tb_alu_sit");
  curricolo.removeAll(QStringLiteral("fs_sit_as"));
  // The exemptions and alternative subjects are not exported.
  for (const char* c : {"fs_sit_eso_01_id", "fs_sit_teso1", "fs_sit_malt_1", "fs_sit_malt_2", "fs_sit_teso2",
                        "fs_sit_malt_3", "fs_sit_teso3"})
    curricolo.removeAll(QString::fromLatin1(c));
  const QString sit = QStringLiteral(
      "SELECT al.fs_alu_cf || '/' || s.fs_sit_as, %1 FROM tb_alu_sit s JOIN tb_alu_alunni al ON al.fs_alu_id = "
      "s.fs_sit_alu_id WHERE s.fs_sit_sc_id = '0003'").arg(curricolo.join(QStringLiteral(", s.")).prepend(QStringLiteral("s.")));
  confronta(sit, sit, "tb_alu_sit");
  const QString classi = QStringLiteral(
      "SELECT fs_classi_as || '/' || fs_classi_id, fs_classi_cso_id, fi_classi_a_cso, fs_classi_Sez FROM tb_alu_classi "
      "WHERE fs_classi_sc_id = '0003'");
  confronta(classi, classi, "tb_alu_classi");
  const QString corsi = QStringLiteral("SELECT fs_cso_id, fs_cso_desc FROM tb_alu_cso");
  confronta(corsi, corsi, "tb_alu_cso");

  // Exported again, the files are the first ones with the new ids in place of the old.
  const QString ritorno = dir.filePath(QStringLiteral("ritorno"));
  const Esito_Export secondo = esportaAndataRitorno(destinazione.ambiente(), ritorno);
  ASSERT_TRUE(secondo.completo);
  EXPECT_EQ(secondo.studenti, primo.studenti);
  QHash<QString, QString> nuovoId;
  for (const QString& riga : platform::text::fromWindows1252(fileAndataRitorno(andata, File_Alunni)).split(QStringLiteral("\r\n"))) {
    const QStringList campi = riga.split(QLatin1Char('|'));
    if (campi.size() < 2) continue;
    nuovoId.insert(campi.at(1),
                   platform::text::valueToText(
                       b.query(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = ?"), {campi.at(0)})
                           .value(0)));
  }
  for (int i = File_Alunni; i <= File_Testata; ++i) {
    SCOPED_TRACE(Nome_File_Scambio(i).toStdString());
    QStringList righe = platform::text::fromWindows1252(fileAndataRitorno(andata, i)).split(QStringLiteral("\r\n"));
    const int posizioneId = i == File_Alunni ? 1 : 0;
    if (i != File_Testata)
      for (QString& riga : righe) {
        QStringList campi = riga.split(QLatin1Char('|'));
        if (riga.isEmpty()) continue;
        campi[posizioneId] = nuovoId.value(campi.at(posizioneId), QStringLiteral("<senza id>"));
        riga = campi.join(QLatin1Char('|'));
      }
    const QStringList ritornate =
        platform::text::fromWindows1252(fileAndataRitorno(ritorno, i)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), ritornate.size());
    for (qsizetype r = 0; r < righe.size(); ++r) EXPECT_EQ(righe.at(r).toStdString(), ritornate.at(r).toStdString());
    EXPECT_EQ(platform::text::toWindows1252(righe.join(QStringLiteral("\r\n"))), fileAndataRitorno(ritorno, i));
  }
}

}  // namespace
